/*
 * Feeds every file in a reader's case directory to that reader and expects no exception, once for
 * each of the five readers. The count makes an empty directory fail instead of passing with
 * nothing read.
 */
#include "engine/files.hpp"
#include "readers.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

class KeptCases : public testing::TestWithParam<std::string> {};

// The fuzzer's starting points, and whatever it has ever found.
TEST_P(KeptCases, AreReadWithoutHarm) {
    int count = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(ZUMBAR_TESTS_DIR "/fuzz/cases/" + GetParam())) {
        EXPECT_NO_THROW(feedReader(GetParam(), engine::readFile(file).value())) << file;
        ++count;
    }
    EXPECT_GT(count, 0);
}

INSTANTIATE_TEST_SUITE_P(Reader, KeptCases, testing::Values("layout", "save", "font", "news", "page"),
                         [](const auto& reader) { return reader.param; });

} // namespace
} // namespace test
