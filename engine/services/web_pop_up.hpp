#pragma once

#include "engine/scene_manager.hpp"
#include "engine/services/http.hpp"
#include "engine/system_text.hpp"

namespace engine {

/// Shows the text and links of a web page in front of the current scene, and closes with that scene.
class WebPopUp {
public:
    /// Hears of every address before it is loaded: the first, each link and each redirect. Returning
    /// false closes the pop-up instead.
    using AddressListener = std::function<bool(const std::string& address)>;

    WebPopUp(Scheduler& scheduler, SceneManager& scenes, Http& http, SystemFont& font)
        : scenes_(scenes), http_(http), font_(font), loading_(scheduler) {}

    /// Takes the place of a pop-up that is open.
    void show(const Rect& area, const std::string& address, AddressListener onAddress);
    void close();
    bool isOpen() const { return static_cast<bool>(view_); }

private:
    void load(const std::string& address, int redirects);
    void showPage(const std::string& address, const std::string& html);
    void showNotice(const std::string& text);
    void setContent(Handle<DisplayObject> content);

    SceneManager& scenes_;
    Http& http_;
    SystemFont& font_;
    AddressListener onAddress_;
    Rect paper_;
    Handle<Group> view_;
    Handle<DisplayObject> content_;
    Scope loading_;
};

} // namespace engine
