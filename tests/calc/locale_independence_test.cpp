#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "calc/conversion_errors.h"
#include "calc/number_format.h"
#include "calc/number_parsing.h"
#include "testsupport/scoped_decimal_separator.h"

namespace {

// The program calls setlocale(LC_ALL, ""), so on a comma system the C
// library's own conversions would read and write commas. Ours follow
// DecimalSeparator only.
class CommaLocale : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point == std::string(","))
                return;
        }
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_ = std::setlocale(LC_ALL, nullptr);
};

TEST_F(CommaLocale, DoesNotChangeReadingOrWriting)
{
    const ScopedDecimalSeparator point('.');
    EXPECT_EQ(StrToFloat("1.81"), 1.81);
    EXPECT_THROW(StrToFloat("1,81"), EConvertError);
    EXPECT_EQ(Format("%4.1f", 94.98), "95.0");
    EXPECT_EQ(Format("%4.2f", 1e300).substr(0, 18), "100000000000000005");
}

}  // namespace
