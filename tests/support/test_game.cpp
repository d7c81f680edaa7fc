/*
 * Lets a test question a driven game. Console lines, sounds and opened addresses are recorded in a
 * Transcript while the game runs, and what is displayed is gathered by walking the stage's layers.
 * TestGame is itself the Transcript that the recording hooks refer to, so that base has to be
 * built before the Driver and outlive it. ScratchResources gives a game a folder of links whose
 * entries can be replaced while the linked originals stay as they are.
 */
#include "support/test_game.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

namespace test {
namespace fs = std::filesystem;

namespace {

class RecordingOutput : public engine::AudioOutput {
public:
    explicit RecordingOutput(Transcript& transcript) : transcript_(transcript) {}

    // The entry is made before the base class is asked, so it is there whatever the base returns.
    // Only the file name is kept, without its folder.
    bool play(const fs::path& file, const engine::PlayOptions& options) override {
        transcript_.sounds.push_back({file.filename(), options});
        return AudioOutput::play(file, options);
    }

private:
    Transcript& transcript_;
};

// The hooks keep a reference to the transcript, so it must outlive any game made from these
// options.
zumbar::GameOptions recordedIn(Transcript& transcript, zumbar::GameOptions options) {
    options.engine.console =
        engine::Console([&transcript](const std::string& line) { transcript.lines.push_back(line); });
    options.engine.audioOutput = std::make_unique<RecordingOutput>(transcript);
    options.engine.openAddress = [&transcript](const std::string& address) {
        transcript.opened.push_back(address);
    };
    return options;
}

// Depth first, with a group ahead of its children. A hidden group takes its whole subtree with it,
// since the walk returns before reaching the children.
void collect(const Handle<engine::DisplayObject>& object, bool hiddenToo,
             std::vector<Handle<engine::DisplayObject>>& found) {
    if (!object->isVisible && !hiddenToo)
        return;
    found.push_back(object);
    if (const auto group = object.as<engine::Group>())
        for (const auto& child : group->children())
            collect(child, hiddenToo, found);
}

// Links one level only: a folder becomes a single link. The links hold the paths as given, so
// `from` must be absolute, as a relative target would be looked up from the link's own folder.
void linkEntries(const fs::path& from, const fs::path& into) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
        fs::create_symlink(entry.path(), into / entry.path().filename());
}

} // namespace

// Counts lines, not occurrences: a line that holds the text twice counts once.
int Transcript::printed(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

int Transcript::played(std::string_view fileName) const {
    return static_cast<int>(std::ranges::count(sounds, fileName, &Played::file));
}

// Searches from the back, so the first match is the latest play.
std::optional<engine::PlayOptions> Transcript::lastPlayOf(std::string_view fileName) const {
    const auto last = std::ranges::find(sounds.rbegin(), sounds.rend(), fileName, &Played::file);
    if (last == sounds.rend())
        return std::nullopt;
    return last->options;
}

// Bases are built in the order they are declared, so the Transcript already exists when the
// Driver's options are made to refer to it.
TestGame::TestGame(zumbar::GameOptions options) : Driver(recordedIn(*this, std::move(options))) {}

// Runs while both bases are still alive, so the recorded lines can be read here.
TestGame::~TestGame() {
    if (!expectsUnusableFiles) {
        EXPECT_THAT(lines, testing::Not(testing::Contains(
                               testing::StartsWith(std::string(engine::Files::kUnusablePrefix)))));
    }
}

// All bitmap texts come before all system texts, so the order says nothing about which kind lies
// in front.
std::vector<std::string> TestGame::texts() const {
    std::vector<std::string> shown;
    for (const auto& line : all<engine::BitmapText>())
        shown.push_back(line->text);
    for (const auto& line : all<engine::SystemText>())
        shown.push_back(line->text());
    return shown;
}

void TestGame::tapText(std::string_view text) {
    const auto texts = all<engine::SystemText>();
    const auto line = std::ranges::find(texts, text, [](const auto& shown) { return shown->text(); });
    // A failed assertion leaves this function only, before the end iterator is dereferenced; the
    // calling test goes on.
    ASSERT_NE(line, texts.end()) << text << " is not shown";
    tap((*line)->bounds().centre());
}

// Idleness is checked again after every poll, so a request started by an answer is waited for too.
// The loop has no limit of its own, so release a held server first.
void TestGame::finishRequests() {
    for (; !engine.http.isIdle(); std::this_thread::sleep_for(1ms))
        engine.http.poll();
}

std::vector<std::string> TestGame::events() const {
    std::istringstream log(engine.files.readDocument(engine::Analytics::kFile).value_or(""));
    std::vector<std::string> names;
    // Keeps what follows the first tab. Without a tab, npos + 1 wraps to 0 and the whole line is
    // kept.
    for (std::string line; std::getline(log, line);)
        names.push_back(line.substr(line.find('\t') + 1));
    return names;
}

std::vector<Handle<engine::DisplayObject>> TestGame::everything(bool hiddenToo) const {
    std::vector<Handle<engine::DisplayObject>> found;
    for (const auto& layer : {engine.stage.sceneLayer, engine.stage.overlayLayer, engine.stage.systemLayer})
        collect(layer, hiddenToo, found);
    return found;
}

ScratchResources::ScratchResources() {
    linkEntries(playtest::defaultOptions().engine.resources, directory_.path());
}

void ScratchResources::write(const std::string& name, std::string_view content) const {
    // Opening a link for writing would follow it and overwrite the shipped file, so the link has
    // to go first.
    erase(name);
    std::ofstream(directory_.path() / name, std::ios::binary) << content;
}

void ScratchResources::erase(const std::string& name) const {
    // Linked folders on the way become real ones first, or the shipped file itself would go.
    fs::path folder = directory_.path();
    // For "a/b/c.txt", `a` turns from a link into a folder of links, then `a/b` does the same, and
    // only then is the link `c.txt` removed. Folders already made real are passed over.
    for (const fs::path& step : fs::path(name).parent_path()) {
        folder /= step;
        if (!fs::is_symlink(folder))
            continue;
        // The target has to be read before the link is removed. Removing a link leaves its target
        // alone.
        const fs::path shipped = fs::read_symlink(folder);
        fs::remove(folder);
        fs::create_directory(folder);
        linkEntries(shipped, folder);
    }
    fs::remove(directory_.path() / name);
}

zumbar::GameOptions ScratchResources::options() const {
    zumbar::GameOptions options = playtest::defaultOptions();
    options.engine.resources = directory_.path();
    return options;
}

} // namespace test
