#pragma once

#include "engine/image.hpp"

namespace engine {

/// A picture that can be pressed. It is released only if the touch ends on it.
class Button : public Image {
public:
    /// Without a pressed picture it always shows the normal one.
    Button(const PicturePtr& normal, Size size, const PicturePtr& pressed = nullptr);

    std::function<void()> onPress;
    std::function<void()> onRelease;
    /// The touch ended somewhere else.
    std::function<void()> onAbandon;

protected:
    void onRemoved() override;

private:
    void follow(const Touch& touch);

    PicturePtr normal_;
    PicturePtr pressed_;
};

} // namespace engine
