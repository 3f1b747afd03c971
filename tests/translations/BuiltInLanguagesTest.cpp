// The languages built into the program cost next to nothing to load: a translator reads its file in place.
#include <gtest/gtest.h>

#include <QResource>

#include "tests/translations/TestLanguage.h"

namespace {

// Rule: every shipped language is built in, stored uncompressed, so that its translator uses the bytes where the
// program's image holds them instead of unpacking a copy at every start.
TEST(BuiltInLanguages, AreReadWhereTheProgramHoldsThem) {
    for (const std::string& language : Shipped_Languages()) {
        SCOPED_TRACE(language);
        const QResource file(QStringLiteral(":/i18n/tessel_%1.qm").arg(QString::fromStdString(language)));
        ASSERT_TRUE(file.isValid());
        EXPECT_EQ(file.compressionAlgorithm(), QResource::NoCompression);
        EXPECT_GT(file.size(), 100);
    }
    EXPECT_FALSE(QResource(QStringLiteral(":/i18n/tessel_en_XA.qm")).isValid()) << "a pseudo-language is built in";
    EXPECT_FALSE(QResource(QStringLiteral(":/i18n/tessel_ar_XB.qm")).isValid()) << "a pseudo-language is built in";
}

}  // namespace
