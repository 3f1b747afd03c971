// Every shipped language holds every text of the source, each finished, with the source's placeholders and one
// access key where the source has one: lupdate reads the sources into a copy of each language's file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "tests/translations/ShippedLanguages.h"

namespace {

struct Message {
    QString context;
    QString source;
    QString type;            // "unfinished", "vanished", "obsolete", or empty when finished
    QStringList translated;  // the translation, or each plural form
    bool numerus = false;
};

QList<Message> Read_Ts(const QString& path) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto tag = xml.name();
        if (tag == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (tag == QLatin1String("message")) {
            Message m;
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.append(m);
        } else if (tag == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (tag == QLatin1String("translation") && !messages.isEmpty()) {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            if (!messages.last().numerus) messages.last().translated << xml.readElementText();
        } else if (tag == QLatin1String("numerusform") && !messages.isEmpty()) {
            messages.last().translated << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The source's placeholders, %1 to %99 and %n, as a set.
QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(n|L?[0-9]+)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) found.insert(m.captured(0));
    return found;
}

// Access keys: each & that is not a written ampersand (&&).
int Access_Keys(const QString& text) {
    return static_cast<int>(text.count(QLatin1Char('&')) - 2 * text.count(QLatin1String("&&")));
}

class ShippedLanguage : public ::testing::TestWithParam<std::string> {};

// Rule: after lupdate has read the sources into a copy of the language's file, no text is new (unfinished),
// none has gone from the source (vanished), and every translation keeps the source's placeholders and its one
// access key. English translates only the plural forms of the texts with a count.
TEST_P(ShippedLanguage, HoldsEveryTextOfTheSourceFinished) {
    const QString language = QString::fromStdString(GetParam());
    const QString shipped = QStringLiteral(TESSEL_SOURCE_DIR "/translations/tessel_%1.ts").arg(language);
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString copy = QDir(work.path()).filePath(QStringLiteral("tessel_%1.ts").arg(language));
    ASSERT_TRUE(QFile::copy(shipped, copy)) << shipped.toStdString();

    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(TESSEL_SOURCE_DIR));
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = QStringLiteral(TESSEL_LUPDATE_ARGUMENTS).split(QLatin1Char('|'));
    arguments << QStringLiteral("-ts") << copy;
    lupdate.start(QStringLiteral(TESSEL_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    const QString said = QString::fromLocal8Bit(lupdate.readAll());
    ASSERT_EQ(lupdate.exitCode(), 0) << said.toStdString();
    // lupdate warns of a tr() it cannot place (a class without a context): that text would go untranslated.
    EXPECT_FALSE(said.contains(QLatin1String("warning"), Qt::CaseInsensitive) ||
                 said.contains(QLatin1String("Qualifying"), Qt::CaseInsensitive) ||
                 said.contains(QLatin1String("cannot"), Qt::CaseInsensitive))
        << said.toStdString();

    const QList<Message> messages = Read_Ts(copy);
    ASSERT_GT(messages.size(), 100);
    for (const Message& m : messages) {
        SCOPED_TRACE((m.context + QStringLiteral(": ") + m.source.left(40)).toStdString());
        EXPECT_NE(m.type, QLatin1String("vanished")) << "the source no longer has this text: run update_translations";
        EXPECT_NE(m.type, QLatin1String("obsolete")) << "the source no longer has this text: run update_translations";
        if (language == QLatin1String("en") && !m.numerus) continue;
        EXPECT_TRUE(m.type.isEmpty()) << "not translated, or not finished: " << m.type.toStdString();
        for (const QString& t : m.translated) {
            EXPECT_FALSE(t.isEmpty());
            if (m.context == QLatin1String("QGuiApplication")) continue;
            EXPECT_EQ(Placeholders(t), Placeholders(m.source)) << t.toStdString();
            EXPECT_EQ(Access_Keys(t), Access_Keys(m.source)) << t.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguage, ::testing::ValuesIn(Shipped_Languages()),
                         [](const auto& info) { return info.param; });

}  // namespace
