#pragma once

#include <algorithm>
#include <iterator>

#include "engine/base/error.h"

namespace tessera {

/// A list's length as the signed number that rules count with.
template <class List>
int Size(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool InRange(const List& list, int index) {
    return index >= 0 && index < Size(list);
}

/// `list[index]`, raising an error when there is no such element.
template <class List>
decltype(auto) At(List& list, int index) {
    if (!InRange(list, index)) throw Error("index {} is outside a list of {}", index, Size(list));
    return list[index];
}

/// `list[index]`, or an empty value when there is no such element.
template <class List>
typename List::value_type AtOrEmpty(const List& list, int index) {
    return InRange(list, index) ? list[index] : typename List::value_type{};
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

}  // namespace tessera
