#pragma once

#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/text.h"

namespace tessera {

/// A choice of one among several texts, from a list that opens when it is pressed.
class DropDown : public WidgetControl {
public:
    std::vector<std::string> options;
    /// Shows the chosen option.
    Ref<Text> caption;
    /// Active while it is open. A press on it that misses the rows closes it.
    Ref<Object> list;
    /// Inactive, inside the list, and copied for each option. Its child "Mark", if any, shows on the chosen one.
    Ref<Button> row;
    /// On each real change, also from code and while hidden.
    SceneEvent<int> changed;

    static void Describe(Type<DropDown>& type);

    /// The index of the chosen option; 0 when there are none.
    int value() const { return Allowed(value_); }
    void SetValue(int value);

    bool open() const { return list && list->active(); }
    void Open();
    void Close();

    bool TakesFocus() const override { return interactable && !open(); }
    void OnTap(const Pointer&) override;

private:
    void OnEnable() override;
    void OnLateFrame() override { ShowCaption(); }

    int Allowed(int value) const { return Clamp(value, 0, std::max(0, Size(options) - 1)); }
    void ShowCaption() const;
    void AddRow(int index);
    void KeepListOnScreen() const;

    int value_ = 0;
    std::vector<Ref<Object>> rows_;
};

}  // namespace tessera
