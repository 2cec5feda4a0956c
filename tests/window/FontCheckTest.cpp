/*
 * Runs missingFontMessages against a made-up list of installed families, so the outcome does not
 * depend on the fonts of the machine. The messagesWith helper turns that list into the lookup the
 * function asks for, and the tests check how many lines come back and what they name.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "FontCheck.h"

using tempirel::window::missingFontMessages;

namespace {

QStringList messagesWith(const QStringList& families, bool anyFont = true)
{
    // The lambda only borrows the list, a temporary in the calls below, so it must not outlive
    // this call.
    return missingFontMessages([&](const QString& family) { return families.contains(family); }, anyFont);
}

TEST(missingFontMessages, OneLinePerMissingFontNamingItsPackage)
{
    const QString condensed = QStringLiteral("DejaVu Sans Condensed");
    const QString narrow = QStringLiteral("Liberation Sans Narrow");
    EXPECT_TRUE(messagesWith({condensed, narrow}).isEmpty());

    const QStringList withoutLayoutFont = messagesWith({narrow});
    // ASSERT, not EXPECT: indexing [0] on an empty list would be out of range.
    ASSERT_EQ(withoutLayoutFont.size(), 1);
    EXPECT_TRUE(withoutLayoutFont[0].contains(condensed));
    EXPECT_TRUE(withoutLayoutFont[0].contains(QStringLiteral("fonts-dejavu-extra")));

    const QStringList withoutTimeCodeFont = messagesWith({condensed});
    ASSERT_EQ(withoutTimeCodeFont.size(), 1);
    EXPECT_TRUE(withoutTimeCodeFont[0].contains(narrow));
    EXPECT_TRUE(withoutTimeCodeFont[0].contains(QStringLiteral("fonts-liberation")));

    // anyFont stays true here, so two absent families give two lines; with false, the same empty
    // list gives one.
    EXPECT_EQ(messagesWith({}).size(), 2);
    for (const QString& line : messagesWith({}))
        EXPECT_TRUE(line.startsWith(QStringLiteral("tempirel: ")));
}

// With no font at all one line says so, rather than one per family.
TEST(missingFontMessages, NoFontsAtAllIsOneLine)
{
    const QStringList messages = messagesWith({}, false);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("não há fontes")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("fonts-dejavu-extra")));
}

} // namespace
