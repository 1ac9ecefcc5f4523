// Host values converted to the module's integers: defined for every double.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "module/host.h"

namespace {

// Checks the conversion of host doubles to integers: fractions are cut towards zero, values
// outside the target type stop at its nearest limit, and NaN gives 0. A separate test holds the
// comparison with one to exact equality, with no tolerance.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

struct Int32Case {
    double in;
    std::int32_t out;
};

TEST(Conversions, ToInt32TruncatesAndSaturates) {
    // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int, so
    // negating it would not give an int constant.
    const Int32Case cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {1.9, 1},
        {-1.9, -1},
        {nan_value, 0},
        {-nan_value, 0},
        {inf, 2147483647},
        {-inf, -2147483647 - 1},
        {1e300, 2147483647},
        {-1e300, -2147483647 - 1},
        {2147483647.0, 2147483647},
        {2147483647.9, 2147483647},
        {2147483648.0, 2147483647},
        {-2147483648.0, -2147483647 - 1},
        {-2147483649.0, -2147483647 - 1},
        {std::numeric_limits<double>::denorm_min(), 0},
    };
    // The input is streamed into the message because the cases carry no names.
    for (const auto& c : cases) EXPECT_EQ(acpx::to_int<std::int32_t>(c.in), c.out) << c.in;
}

TEST(Conversions, ToUnsignedClampsNegativesToZero) {
    EXPECT_EQ(acpx::to_int<std::uint32_t>(-5.0), 0u);
    EXPECT_EQ(acpx::to_int<std::uint32_t>(4294967295.0), 4294967295u);
    EXPECT_EQ(acpx::to_int<std::uint32_t>(4294967296.0), 4294967295u);
    EXPECT_EQ(acpx::to_int<std::uint8_t>(255.5), 255u);
    EXPECT_EQ(acpx::to_int<std::uint8_t>(256.0), 255u);
    // 9.3e18 lies just above the signed 64-bit maximum of about 9.22e18, so it must saturate.
    EXPECT_EQ(acpx::to_int<std::int64_t>(9.3e18), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(acpx::to_int<std::int64_t>(-inf), std::numeric_limits<std::int64_t>::min());
}

TEST(Conversions, OnlyTheExactBitsOfOneAreOne) {
    EXPECT_TRUE(acpx::is_exactly_one(1.0));
    // nextafter gives the closest double on either side of 1.0, so even a one-step tolerance would
    // fail here.
    EXPECT_FALSE(acpx::is_exactly_one(std::nextafter(1.0, 2.0)));
    EXPECT_FALSE(acpx::is_exactly_one(std::nextafter(1.0, 0.0)));
    EXPECT_FALSE(acpx::is_exactly_one(-1.0));
    EXPECT_FALSE(acpx::is_exactly_one(nan_value));
    EXPECT_FALSE(acpx::is_exactly_one(0.0));
}

}  // namespace
