/*
 * Draws the leaderboard dialog: a panel with a title, a note, a fixed number of rows and a Close
 * button. It is laid out once from the top down and does not follow later changes to the scores.
 * They must come best first, as a row's number is just its index.
 */
#include "engine/services/leaderboard_view.hpp"

#include "engine/services/dialog.hpp"

#include <array>

namespace engine {
namespace {

constexpr Size kPanel{260, 280};
constexpr float kMargin = 22;
// Five rows reach 64 + 5 * 32 = 224 units from the top; the button starts 7 below and ends at 259,
// which leaves 21 of the panel's 280.
constexpr float kRowsTop = 64;
constexpr float kRowHeight = 28;
constexpr float kRowPitch = 32;
constexpr float kButtonWidth = 104;

constexpr TextStyle kTitle{18, dialog::kInk, FontWeight::bold};
constexpr TextStyle kNote{11, dialog::kSoftInk};
constexpr TextStyle kRank{11, dialog::kInk, FontWeight::bold};
constexpr TextStyle kScore{14, dialog::kInk, FontWeight::bold};
constexpr PlateStyle kRow{{0xfd, 0xe6, 0xae}, {0xfb, 0xd9, 0x8f}, {0xe3, 0xb4, 0x68}, 1, kRowHeight / 2};
constexpr float kEmptyRowAlpha = 0.4F;

// The radius is half the disc's width of 28 - 2 * 3 = 22, which makes the plate a circle.
constexpr PlateStyle medal(Colour top, Colour bottom) {
    return {top, bottom, dialog::kInk, 1.2F, 11};
}
constexpr PlateStyle kPlainMedal = medal({0xff, 0xff, 0xff}, {0xff, 0xf0, 0xc2});
/// One for each row: gold, silver, bronze and the rest.
constexpr std::array kMedals{medal({0xff, 0xf3, 0xa0}, {0xf7, 0xb0, 0x24}),
                             medal({0xf4, 0xf4, 0xf6}, {0xa2, 0x9e, 0x9a}),
                             medal({0xf3, 0xbb, 0x6d}, {0xc8, 0x74, 0x2c}), kPlainMedal, kPlainMedal};

void addRow(Group& view, SystemFont& font, const Rect& area, std::size_t place,
            const std::vector<HighScore>& scores) {
    const Handle<Group> row = view.add<Group>();
    row->add<Plate>(area, kRow);
    const Rect disc = Rect{area.x, area.y, area.height, area.height}.inset(3);
    // at() throws for a place without a medal, so the caller must stay below kMedals.size().
    row->add<Plate>(disc, kMedals.at(place));
    row->add<SystemText>(font, std::to_string(place + 1), kRank)->setPosition(disc.centre());
    if (place >= scores.size()) {
        row->alpha = kEmptyRowAlpha;
        return;
    }
    const Handle<SystemText> score = row->add<SystemText>(font, scores[place].displayText, kScore);
    // Placed by the middle of its right edge, so scores of any length end at the same x.
    score->referencePoint = {1, 0.5F};
    score->setPosition({area.right() - area.height / 2, area.centre().y});
}

} // namespace

void buildLeaderboardView(const Handle<Group>& view, SystemFont& font, Vec2 centre,
                          const std::string& gameName, const std::vector<HighScore>& scores) {
    const Rect panel{centre.x - kPanel.width / 2, centre.y - kPanel.height / 2, kPanel.width, kPanel.height};
    dialog::addPanel(*view, panel);
    view->add<SystemText>(font, "Leaderboard", kTitle)->setPosition({centre.x, panel.y + 28});
    view->add<SystemText>(font, scores.empty() ? "No scores yet" : gameName, kNote)
        ->setPosition({centre.x, panel.y + 48});

    Rect row{panel.x + kMargin, panel.y + kRowsTop, panel.width - 2 * kMargin, kRowHeight};
    // A medal added to kMedals adds a row and needs a taller panel. After the loop, row.y is where
    // the next row would start, and the button is placed from it.
    for (std::size_t place = 0; place < kMedals.size(); ++place, row.y += kRowPitch)
        addRow(*view, font, row, place, scores);

    // The handler copies the handle, as the parameter is only a reference and the press comes
    // later.
    dialog::addButton(*view, font,
                      {centre.x - kButtonWidth / 2, row.y + 7, kButtonWidth, dialog::kButtonHeight}, "Close",
                      dialog::ButtonKind::main, [view] { view->remove(); });
}

} // namespace engine
