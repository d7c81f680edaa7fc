/*
 * Checks that a crew runs a shared batch of items exactly once each, whatever the number of
 * helpers, and that sharing blocks until the last item is done. The jobs count into atomics
 * because several threads may run them at once.
 */
#include "engine/painters/crew.hpp"

#include <gtest/gtest.h>

#include <array>

namespace test {
namespace {
using engine::Crew;

TEST(Crew, DoesEveryItemOnceInRoundAfterRoundWhoeverTakesIt) {
    for (const int helpers : {0, 1, 5}) {
        Crew crew(helpers);
        ASSERT_EQ(crew.helpers(), helpers);
        constexpr int kItems = 200;
        std::array<std::atomic<int>, kItems> times{};
        std::array<std::atomic<int>, 8> byWorker{};
        // Some rounds are told of beforehand, and some are too small to share.
        for (int round = 0; round < 300; ++round) {
            // Two rounds in three come without this call, so sharing has to work with and without
            // it.
            if (round % 3 == 0)
                crew.standBy();
            const int count = round % 7 == 0 ? 1 : kItems - round % 50;
            crew.share(count, [&](int worker, int item) {
                ASSERT_GE(worker, 0);
                ASSERT_LE(worker, helpers);
                // Items are counted here and reset by the exchange below, so a run that comes late
                // spoils the next round's count.
                ++times.at(item);
                ++byWorker.at(worker);
            });
            for (int item = 0; item < kItems; ++item)
                ASSERT_EQ(times[item].exchange(0), item < count ? 1 : 0)
                    << "item " << item << " of round " << round << " with " << helpers << " helpers";
        }
        if (helpers == 0) {
            EXPECT_EQ(byWorker[1], 0);
        }
    }
}

TEST(Crew, ReturnsOnlyWhenTheSlowestItemIsDone) {
    Crew crew(3);
    std::atomic<int> finished = 0;
    crew.share(4, [&](int, int item) {
        if (item == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ++finished;
    });
    EXPECT_EQ(finished, 4);
}

} // namespace
} // namespace test
