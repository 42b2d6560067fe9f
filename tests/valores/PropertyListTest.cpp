/*
 * Checks that PropertyList keeps its kinds apart, compares by content, and answers with nothing
 * when asked for a kind it does not hold; the Date tests cover ordering and arithmetic.
 */
#include <gtest/gtest.h>

#include "Plataforma/Valores/PropertyList.h"

using plataforma::Date;
using plataforma::PropertyList;

// Stored files depend on these distinctions: a boolean is no integer, an integer no real.
TEST(PropertyList, KindsStayDistinctAndEqualityIsStructural) {
    EXPECT_NE(PropertyList(true), PropertyList(1));
    EXPECT_NE(PropertyList(1), PropertyList(1.0));
    EXPECT_FALSE(PropertyList(true).integer());
    EXPECT_FALSE(PropertyList(1).boolean());
    EXPECT_FALSE(PropertyList(true).number());
    // number() also accepts an integer, although the integer 1 and the real 1.0 compare as
    // different. A boolean gives no number.
    EXPECT_EQ(PropertyList(3).number(), 3.0);
    EXPECT_EQ(PropertyList(Date{12.5}).date(), Date{12.5});
    EXPECT_TRUE(PropertyList().isNull());
    EXPECT_EQ(PropertyList("a"), PropertyList(std::string("a")));
}

TEST(PropertyList, ArraysKeepTheirOrderAndDictionariesCompareByContent) {
    PropertyList::Array ab{PropertyList("a"), PropertyList("b")};
    PropertyList::Array ba{PropertyList("b"), PropertyList("a")};
    EXPECT_NE(PropertyList(ab), PropertyList(ba));

    PropertyList::Dictionary um;
    um["x"] = PropertyList(1);
    um["y"] = PropertyList(ab);
    PropertyList::Dictionary outro;
    // Filled in the opposite order to show that insertion order does not count. Changing 1 to true
    // is then enough to make the two differ.
    outro["y"] = PropertyList(ab);
    outro["x"] = PropertyList(1);
    EXPECT_EQ(PropertyList(um), PropertyList(outro));
    outro["x"] = PropertyList(true);
    EXPECT_NE(PropertyList(um), PropertyList(outro));

    PropertyList d(um);
    ASSERT_TRUE(d.find("y"));
    EXPECT_EQ(*d.find("y"), PropertyList(ab));
    EXPECT_FALSE(d.find("z"));
    // Asking an array for a key finds nothing and is no error.
    EXPECT_FALSE(PropertyList(ab).find("x"));
}

TEST(Date, TheDistantPastComesBeforeEveryRealMoment) {
    EXPECT_LT(Date::distantPast(), Date{-2208988800.0});  // 1900
    EXPECT_EQ(Date{10}.addingTimeInterval(2.5).timeIntervalSince(Date{10}), 2.5);
}
