/*
 * Loads a web page and shows it in a panel on the current scene. Each address goes to the listener
 * first, then a notice fills the panel until the answer brings the page, a further load or an
 * error notice. Redirects are followed here and not by the HTTP client, so that the listener hears
 * of each.
 */
#include "engine/services/web_pop_up.hpp"

#include "engine/services/address.hpp"
#include "engine/services/dialog.hpp"
#include "engine/services/page_view.hpp"

namespace engine {
namespace {

// The eighth redirect in a row is still followed; a ninth ends in the error notice. A link starts
// again from 0.
constexpr int kMostRedirects = 8;
constexpr TextStyle kNotice{14, dialog::kSoftInk, FontWeight::bold};

} // namespace

void WebPopUp::show(const Rect& area, const std::string& address, AddressListener onAddress) {
    close();
    if (!scenes_.sceneView())
        return;
    onAddress_ = std::move(onAddress);
    paper_ = area.inset(dialog::kFrameWidth + 1);
    view_ = scenes_.sceneView()->add<Group>();
    dialog::addPanel(*view_, area);
    load(address, 0);
}

void WebPopUp::close() {
    loading_.cancelAll();
    if (view_)
        view_->remove();
}

void WebPopUp::load(const std::string& address, int redirects) {
    // Copies, since the listener may close this pop-up or show another.
    const Handle<Group> view = view_;
    if (const AddressListener listener = onAddress_; !listener(address))
        view->remove();
    // By now view_ may belong to another pop-up; the copy tells whether the one that began this
    // load still stands.
    if (!view)
        return;

    showNotice("Loading...");
    const auto onAnswer = [this, address, redirects](const HttpResponse& response) {
        if (!isOpen())
            return;
        if (response.isSuccess())
            showPage(address, response.body);
        else if (!response.redirect.empty() && redirects < kMostRedirects)
            load(response.redirect, redirects + 1);
        else
            showNotice("This page could not be loaded.");
    };
    http_.send({.address = address, .followsRedirects = false}, loading_.guard(onAnswer));
}

void WebPopUp::showPage(const std::string& address, const std::string& html) {
    setContent(
        view_->add<PageView>(font_, paper_, readWebPage(html), [this, address](const std::string& link) {
            // Relative links are resolved against the address that answered, which after a
            // redirect is not the one first asked for.
            load(resolveAddress(address, link), 0);
        }));
}

void WebPopUp::showNotice(const std::string& text) {
    setContent(view_->add<SystemText>(font_, text, kNotice));
    content_->setPosition(paper_.centre());
}

void WebPopUp::setContent(Handle<DisplayObject> content) {
    if (content_)
        content_->remove();
    content_ = std::move(content);
}

} // namespace engine
