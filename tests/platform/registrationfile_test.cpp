/*
 * Feeds registeredLibraryName text made of key=value lines and checks the library it finds for the
 * key Finvex.vymFileInfo.
 */
#include "platform/registrationfile.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct RegistrationCase
{
    const char* contents;
    QString library;
};

class RegistrationFile : public testing::TestWithParam<RegistrationCase>
{ };

TEST_P(RegistrationFile, NamesTheControlsLibrary)
{
    EXPECT_EQ(registeredLibraryName(GetParam().contents, u"Finvex.vymFileInfo"_s), GetParam().library);
}

// These cases show several rules. CRLF endings and blanks around key and value are trimmed, and a
// last line without a newline still counts. An empty value on the first matching line gives an
// empty result even when a later line has one. The key must match whole. UTF-8 is decoded, and
// empty text gives an empty result.
INSTANTIATE_TEST_SUITE_P(Cases, RegistrationFile,
    testing::Values(RegistrationCase {"Finvex.vymFileInfo=libfinvex.so\n", u"libfinvex.so"_s},
        RegistrationCase {"A.B=a.so\r\n  Finvex.vymFileInfo = lib/finvex.so  \r\n", u"lib/finvex.so"_s},
        RegistrationCase {"Finvex.vymFileInfo=libfinvex.so", u"libfinvex.so"_s},
        RegistrationCase {"Finvex.vymFileInfo=\nFinvex.vymFileInfo=late.so\n", QString()},
        RegistrationCase {"=libfinvex.so\nFinvex.vymFileInfoX=x.so\n", QString()},
        RegistrationCase {"Finvex.vymFileInfo=b\xc3\xa4r.so\n", u"b\u00e4r.so"_s}, RegistrationCase {"", QString()}));

} // namespace
