#include "codeplug/conversions/gbk_text.h"

#include <gtest/gtest.h>

namespace mv38::codeplug {
namespace {

TEST(GbkText, KnownBytesBothWays) {
    const std::string gbk = "\xcf\xd4\xca\xbe\xd0\xc5\xb5\xc0\x49\x44";
    EXPECT_EQ(Utf8ToGbk("显示信道ID"), gbk);
    EXPECT_EQ(GbkToUtf8(gbk), "显示信道ID");
    EXPECT_EQ(Utf8ToGbk("AB-1 "), "AB-1 ");
    EXPECT_EQ(Utf8ToGbk(""), "");
}

TEST(GbkText, FailuresAreReported) {
    EXPECT_FALSE(Utf8ToGbk("\xff\xfe").has_value());           // not UTF-8
    EXPECT_FALSE(Utf8ToGbk("\xF0\x9F\x98\x80").has_value());   // a character GBK lacks
    EXPECT_FALSE(GbkToUtf8("\xcf").has_value());               // half a character
    EXPECT_FALSE(GbkToUtf8("A\xff\xffZ").has_value());
    EXPECT_EQ(GbkToUtf8Lenient("A\xff" "B"), "A?B");
    EXPECT_EQ(GbkToUtf8Lenient("\xcf\xd4\xcf"), "显?");
}

}  // namespace
}  // namespace mv38::codeplug
