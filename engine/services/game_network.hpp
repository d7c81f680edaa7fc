#pragma once

#include "engine/files.hpp"
#include "engine/scope.hpp"
#include "engine/stage.hpp"
#include "engine/system_text.hpp"

namespace engine {

struct HighScore {
    std::string leaderboardID;
    int score = 0;
    std::string displayText;

    friend bool operator==(const HighScore&, const HighScore&) = default;
};

/// A game network of one player: it keeps the best submitted scores in the documents directory.
class GameNetwork {
public:
    static constexpr std::string_view kName = "gameNetwork";
    static constexpr std::string_view kFile = "leaderboard.json";
    static constexpr std::size_t kMostScores = 20;

    struct Account {
        std::string provider;
        std::string productKey;
        std::string productSecret;
        std::string displayName;
        std::string applicationId;
    };

    GameNetwork(const Files& files, Scheduler& scheduler, Stage& stage, SystemFont& font)
        : files_(files), stage_(stage), font_(font), scope_(scheduler) {}

    /// Until then requests are dropped.
    void init(Account account) { account_ = std::move(account); }
    const std::optional<Account>& account() const { return account_; }

    /// "setHighScore" is the one request that it knows.
    void request(std::string_view name, const HighScore& entry) const;
    /// Best first.
    std::vector<HighScore> highScores() const;

    /// Over the game, until the player closes the view.
    void showLeaderboards();
    bool isShowingLeaderboards() const { return static_cast<bool>(view_); }

private:
    const Files& files_;
    Stage& stage_;
    SystemFont& font_;
    std::optional<Account> account_;
    Handle<Group> view_;
    Scope scope_;
};

} // namespace engine
