/*
 * Does two independent jobs. The rating prompt keeps a launch count in a document and appears when
 * the count is a multiple of a given number. The news runs through a chain of callbacks: the list
 * is fetched and compared with the saved copy, one entry is picked at random, its picture is
 * downloaded, and a banner slides in on the overlay layer. The text helper at the end wraps and
 * centres the banner's words.
 */
#include "screens/promote.hpp"

#include "engine/numbers.hpp"
#include "engine/word_wrap.hpp"

#include <algorithm>

namespace zumbar {
using engine::Touch;

namespace {

constexpr std::string_view kLaunchCountFile = "crossRate.txt";
// A file that holds this value makes offerRating return before it counts or asks.
constexpr int kNeverAsk = -1;
// Leaves room within an int for the cast and for the + 1 in offerRating.
constexpr double kMostLaunches = 1e9;

constexpr std::string_view kNewsFile = "crossSale.txt";
constexpr const char* kBannerFile = "banner.jpg";
constexpr Vec2 kBannerCentre{kW / 2, kH - 20};
constexpr Vec2 kCloseCentre{kW - 15, kH - 20};
constexpr Size kCloseSize{30, 30};
constexpr engine::TextStyle kBannerText{15, engine::kWhite};
constexpr float kBannerTextWidth = 1200;
constexpr float kSlideDistance = 170;
constexpr Duration kSlideTime = 1500ms;

constexpr float kLineSpacing = 1.1F;

int readLaunchCount(const engine::Files& files) {
    // A missing file is read as empty text, and text that gives no number counts as 0 launches.
    const double count = engine::parseNumber(files.readDocument(kLaunchCountFile).value_or("")).value_or(0);
    return static_cast<int>(std::clamp(count, -kMostLaunches, kMostLaunches));
}

} // namespace

void Promote::offerRating(int everyLaunches, const std::string& link) {
    const int earlier = readLaunchCount(engine_.files);
    if (earlier == kNeverAsk)
        return;
    const int count = earlier + 1;
    const auto saveCount = [this, count] {
        engine_.files.writeDocument(kLaunchCountFile, std::to_string(count));
    };
    // With everyLaunches at 5 and 4 stored, count is 5 and the prompt appears; with 5 stored, 6 is
    // saved without a prompt. everyLaunches must not be 0, since the count is divided by it.
    if (count % everyLaunches != 0) {
        saveCount();
        return;
    }
    // A launch whose prompt gets no answer does not count, so the next one asks again.
    const auto onButton = [this, link, saveCount](std::size_t button) {
        // Button 0 is "Rate". Both answers save the count, so the following prompt is a full
        // everyLaunches launches away.
        if (button == 0)
            engine_.browser.open(link);
        saveCount();
    };
    engine_.alerts.show({"",
                         "If you like this app, please consider leaving a rating in the AppStore.",
                         {"Rate", "Not Now"},
                         scope_.guard(onButton)});
}

void Promote::displayNews(const std::string& address) {
    engine_.http.get(address, scope_.guard(std::bind_front(&Promote::onNewsList, this)));
}

void Promote::onNewsList(const engine::HttpResponse& response) {
    if (response.isError) {
        engine_.console.print("Offline...");
        return;
    }
    // The saved copy outlasts the run, so an unchanged list brings no banner in a later run
    // either. A missing copy is treated as empty text.
    if (response.body == engine_.files.readDocument(kNewsFile).value_or(""))
        return;
    // Saved before the entries are read and the picture is fetched, so a list without a usable
    // entry, or one whose download fails, is not tried again until it changes.
    engine_.files.writeDocument(kNewsFile, response.body);

    const std::vector<NewsEntry> entries = readNewsList(response.body, engine_.device.platformName);
    if (entries.empty())
        return;
    // The return above keeps the upper bound, the last index, from becoming -1.
    const NewsEntry& entry = entries[engine_.random.between(0, static_cast<int>(entries.size()) - 1)];
    // Holds its own copy of the entry, because the list is local and may be gone when the download
    // ends.
    const auto onPicture = [this, entry](const engine::PicturePtr& picture) {
        if (picture)
            showBanner(entry, picture);
        else
            engine_.console.print("Network error - download failed");
    };
    engine_.http.downloadPicture(entry.imageurl, kBannerFile, scope_.guard(onPicture));
}

void Promote::showBanner(const NewsEntry& entry, const engine::PicturePtr& picture) {
    const Handle<Group> banner = engine_.stage.overlayLayer->add<Group>();
    const auto image = banner->add<engine::Image>(picture);
    image->setPosition(kBannerCentre);
    // The link opens when a touch ends over the picture, not when it begins. closed_ blocks it
    // while a closed banner is still sliding out.
    image->onTouch([this, image, link = entry.storeLink](const Touch& touch) {
        if (touch.phase == engine::TouchPhase::ended && image->contains(touch.position) && !closed_)
            engine_.browser.open(link);
        return true;
    });
    addCloseButton(banner);
    // An empty text gives an unset handle, and the banner then has just its picture and close
    // button.
    if (const auto text =
            autoWrappedText(engine_.systemFont, *banner, entry.promotiontext, kBannerText, kBannerTextWidth))
        text->setPosition(kBannerCentre);

    // The children already have their final places, so the whole group starts 170 units lower and
    // rises to 0.
    banner->setY(kSlideDistance);
    scope_.tween(banner, {.time = kSlideTime, .y = 0});
    engine_.analytics.logEvent("News Served");
}

void Promote::addCloseButton(const Handle<Group>& banner) {
    engine_.newImage(*banner, "promote/close.png", kCloseCentre, kCloseSize)
        ->onTouch([this, banner](const Touch&) {
            closed_ = true;
            // Removed at the end, or a tall picture would stay in sight for the rest of the run.
            scope_.tween(banner, {.time = kSlideTime,
                                  .y = banner->y() + kSlideDistance,
                                  .onComplete = [banner] { banner->remove(); }});
            return true;
        });
}

Handle<Group> autoWrappedText(engine::SystemFont& font, Group& parent, std::string_view text,
                              const engine::TextStyle& style, float width) {
    if (text.empty())
        return {};
    Handle<Group> block = parent.add<Group>();
    float top = 0;
    for (const std::string& words : engine::wrapText(font, text, style, width)) {
        const auto line = block->add<engine::SystemText>(font, words, style);
        line->referencePoint = engine::kTopLeft;
        line->setY(top);
        // At size 15 a line takes 1.1 * 15 = 16.5 units, so three lines start at 0, 16.5 and 33.
        top += kLineSpacing * style.size;
    }
    // Measured once before the loop, since the bounds shift as the lines are moved.
    const Vec2 centre = block->localBounds().centre();
    for (const auto& line : block->children())
        line->setPosition(line->position() - centre);
    return block;
}

} // namespace zumbar
