#pragma once

namespace tessera {

/// A pop-up that can be told to close. The back key does not use this: see `BackButton`.
class IPopup {
public:
    virtual void RemovePopup() = 0;

protected:
    ~IPopup() = default;
};

}  // namespace tessera
