/*
 * Bakes a typeface into a page of outlined, shadowed glyphs and a BMFont text file that tells
 * where each one lies. All characters are first measured on a throwaway canvas. The resulting
 * glyph records then guide both the painting and the description, which is what keeps the two in
 * step.
 */
#include "jobs/jobs.hpp"

#include <cairo-ft.h>

#include <cmath>
#include <sstream>

namespace baker {
namespace {

constexpr const char* kTypeface = "Dosis:style=ExtraBold";
constexpr const char* kPage = "shadowFont.png";
// The printable ASCII characters, 95 in all. A glyph's cell follows from its distance to the
// first.
constexpr char kFirst = ' ';
constexpr char kLast = '~';

constexpr int kFontSize = 23;
constexpr int kLineHeight = 30;
constexpr int kBaseline = 23;
constexpr int kDigitAdvance = 13; // The same for every digit, so that a counting score stands still.
constexpr double kTracking = 0.9; // Keeps a glyph's outline off its neighbour's face.
// How far the outline reaches beyond the shape. The measured boxes and the stroke width both
// derive from it.
constexpr double kOutline = 1.8;
constexpr double kShadowRight = 0.6;
constexpr double kShadowDown = 1.8;

// All even, so that boxes fall on whole pixels of the -x15 page too.
constexpr int kCell = 36;
// The pen's place within a cell. A glyph may reach 6 left of it, 26 above, 30 right and 10 below
// before it enters a neighbouring cell; check this when changing the font size, outline or shadow.
constexpr int kPenX = 6;
constexpr int kPenY = 26;
constexpr int kColumns = 14;
constexpr int kPageWidth = kColumns * kCell;
// 94 / 14 is 6, plus 1 makes 7 rows, so the page is 504 by 252 units.
constexpr int kPageHeight = ((kLast - kFirst) / kColumns + 1) * kCell;

using Face = std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)>;

// In content units with y pointing down, so `top` is negative for ink above the baseline.
struct Glyph {
    char character;
    int penX, penY; ///< On the page.
    int advance;
    double shift;                 ///< Centres the shape within its advance.
    int left, top, right, bottom; ///< Of all that is painted, from the pen.
};

Face loadFace() {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern pattern{FcNameParse(reinterpret_cast<const FcChar8*>(kTypeface)), FcPatternDestroy};
    // Fontconfig would silently substitute another typeface.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found{
        FcFontList(nullptr, pattern.get(), nullptr), FcFontSetDestroy};
    // The list holds only installed fonts that match the pattern, so an empty one means the
    // typeface is absent.
    if (!found || found->nfont == 0)
        throw std::runtime_error(std::string{kTypeface} + " is not installed");
    return {cairo_ft_font_face_create_for_pattern(pattern.get()), cairo_font_face_destroy};
}

/// Unhinted, so that the three pages hold the same shapes.
void selectFace(cairo_t* context, const Face& face) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(context, options);
    cairo_font_options_destroy(options);
    cairo_set_font_face(context, face.get());
    cairo_set_font_size(context, kFontSize);
}

// Rounds down, also below zero: -3.2 gives -4, where plain truncation would give -2 and cut into
// the ink.
int evenBelow(double value) {
    return 2 * static_cast<int>(std::floor(value / 2));
}

// The mirror image: 3.2 gives 4.
int evenAbove(double value) {
    return -evenBelow(-value);
}

Glyph measure(cairo_t* context, char character) {
    cairo_text_extents_t ink;
    cairo_text_extents(context, std::string{character}.c_str(), &ink);
    const int index = character - kFirst;
    // A natural advance of 11.4 plus tracking is 12.3, rounded to 12, which leaves a shift of 0.3.
    // Digits skip the rounding and are centred in their fixed advance.
    const int advance =
        std::isdigit(character) ? kDigitAdvance : static_cast<int>(std::lround(ink.x_advance + kTracking));
    const double shift = (advance - ink.x_advance) / 2;
    // 'A' has index 33, so it sits in column 5 of row 2 with its pen at 186, 98. The outline
    // widens the box on all four sides, the shadow only to the right and below.
    return {.character = character,
            .penX = index % kColumns * kCell + kPenX,
            .penY = index / kColumns * kCell + kPenY,
            .advance = advance,
            .shift = shift,
            .left = evenBelow(shift + ink.x_bearing - kOutline),
            .top = evenBelow(ink.y_bearing - kOutline),
            .right = evenAbove(shift + ink.x_bearing + ink.width + kOutline + kShadowRight),
            .bottom = evenAbove(ink.y_bearing + ink.height + kOutline + kShadowDown)};
}

void trace(cairo_t* context, const Glyph& glyph, double right = 0, double down = 0) {
    cairo_move_to(context, glyph.penX + glyph.shift + right, glyph.penY + down);
    cairo_text_path(context, std::string{glyph.character}.c_str());
}

// Painted from back to front: a half-transparent shadow, the solid outline, then the face, which
// covers the inner half of the outline. Stroking uses up the path, so it is traced anew each time.
void paint(cairo_t* context, const Glyph& glyph) {
    const auto strokeInBrown = [&](double opacity) {
        cairo_set_source_rgba(context, 0x43 / 255.0, 0x22 / 255.0, 0x0f / 255.0, opacity);
        cairo_stroke(context);
    };
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    // A stroke is centred on its path, so only half its width lies outside the shape.
    cairo_set_line_width(context, 2 * kOutline);
    trace(context, glyph, kShadowRight, kShadowDown);
    strokeInBrown(0.5);
    trace(context, glyph);
    strokeInBrown(1);
    trace(context, glyph);
    cairo_set_source_rgb(context, 1, 0xf6 / 255.0, 0xdc / 255.0);
    cairo_fill(context);
}

// Positions and sizes are those of the page at scale 1.
std::string describe(const std::vector<Glyph>& glyphs) {
    std::ostringstream text;
    text << "info face=\"shadowFont\" size=" << kFontSize << " bold=1 italic=0 charset=\"\" unicode=1"
         << " stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n"
         << "common lineHeight=" << kLineHeight << " base=" << kBaseline << " scaleW=" << kPageWidth
         << " scaleH=" << kPageHeight << " pages=1 packed=0\n"
         << "page id=0 file=\"" << kPage << "\"\n"
         << "chars count=" << glyphs.size() << '\n';
    for (const Glyph& glyph : glyphs) {
        // As an int the character is printed as its code, not as itself. x and y place the box on
        // the page, while xoffset counts from the pen and yoffset from the top of the line: a top
        // of -20 gives 3.
        text << "char id=" << int{glyph.character} << " x=" << glyph.penX + glyph.left
             << " y=" << glyph.penY + glyph.top << " width=" << glyph.right - glyph.left
             << " height=" << glyph.bottom - glyph.top << " xoffset=" << glyph.left
             << " yoffset=" << kBaseline + glyph.top << " xadvance=" << glyph.advance << " page=0 chnl=15\n";
    }
    return text.str();
}

} // namespace

void bakeFont(const Bakery& bakery) {
    // Only the page's name is held against the filter; the description and the licence go with it.
    if (!bakery.wants(kPage))
        return;
    const Face face = loadFace();
    // Serves for measuring alone, so its size does not matter.
    const Canvas ruler{1, 1};
    selectFace(ruler.context(), face);
    std::vector<Glyph> glyphs;
    for (char character = kFirst; character <= kLast; ++character)
        glyphs.push_back(measure(ruler.context(), character));

    bakery.writePicture(kPage, {kPageWidth, kPageHeight}, [&](cairo_t* context) {
        // Each scale comes with a new canvas, so the face has to be selected again.
        selectFace(context, face);
        for (const Glyph& glyph : glyphs)
            paint(context, glyph);
    });
    bakery.write("shadowFont.fnt", describe(glyphs));
    bakery.write("font-licence.txt", readFile(bakery.art() / "font-licence.txt"));
}

} // namespace baker
