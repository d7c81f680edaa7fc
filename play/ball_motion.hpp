#pragma once

#include "engine/physics.hpp"
#include "play/effects.hpp"
#include "play/trajectory_preview.hpp"

namespace zumbar {

inline constexpr engine::Material kCoconutMaterial{.density = 1, .friction = 0.3F, .bounce = 0.2F};

/// A place where Zumbar stands.
struct HeroPosition {
    Handle<engine::Image> image;
    bool facesRight = true;
    bool hasball = false;
};

/// The throw controller: aiming, the throw's timeline, the catch, and the throw that ends nowhere.
///
/// The hero position that holds the coconut has no body, and a sprite stands in for its image; the
/// coconut waits in his hand, hidden and bodiless too.
class BallMotion {
public:
    /// Without effects and a HUD, as in the sandbox, there are no impact puffs and no lives to lose.
    BallMotion(App& app, Effects* effects, Hud* hud);

    /// One of the hero positions must have the coconut. The dots go into `group`, the hero into `front`.
    void init(Handle<engine::Image> coconut, engine::Physics& physics,
              const std::vector<HeroPosition>& playerList, Group& group, Group& front);
    void clean() { scope_.cancelAll(); }

    void onTouch(const engine::Touch& touch);

    /// The hero position that holds the coconut; unset while it flies.
    Handle<engine::Image> isThrowable() const;
    /// The next `collectBall` gives the coconut to this hero position.
    void markHolder(const Handle<engine::Image>& heroImage);
    /// Puts the coconut into the holder's hand, or else the last thrower's. With no life left, removes it.
    void collectBall();
    /// For a coconut whose life is already paid for, and which will be collected in a moment.
    void stopLostBallTimer() { lostBallTimer_.cancel(); }

    void playSpikesSound() { app_.engine.audio.play(spikesSound_); }
    void playBouncePadSound() { app_.engine.audio.play(bounceSound_); }

private:
    struct Hero {
        Handle<engine::Image> image;
        bool facesRight;
        engine::Task pendingBody; ///< The timer that will take his body away or give it back.
    };

    Hero& getHittingZumbor() { return heroes_.at(lastHolder_); }
    void onDraw();
    void throwBall();
    void launch(Hero& thrower, Vec2 velocity);
    void restore(Hero& hero);
    void park(Hero& hero);
    void loseBall();
    void onImpact(const engine::PostCollision& impact);

    App& app_;
    Effects* effects_;
    Hud* hud_;
    engine::Physics* physics_ = nullptr;
    engine::Scope scope_;
    engine::Sound throwSound_;
    engine::Sound impactSound_;
    engine::Sound spikesSound_;
    engine::Sound bounceSound_;

    Handle<engine::Image> coconut_;
    std::vector<Hero> heroes_;
    std::size_t lastHolder_ = 0;
    bool isHeld_ = true;
    Handle<engine::Sprite> throwSprite_;
    Handle<engine::Sprite> idleSprite_;
    engine::Task launchTimer_;
    engine::Task lostBallTimer_;

    Vec2 aim_{200, -200};
    bool mustRedraw_ = false;
    std::optional<TrajectoryPreview> preview_;
};

} // namespace zumbar
