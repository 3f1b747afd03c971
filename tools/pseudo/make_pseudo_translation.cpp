// Writes a pseudo-language from the English template: every text accented, about 40 % longer and bracketed
// ("&Game" becomes "[&Ĝåɱé one]"), so that a text left in English, cut by its control or glued from pieces shows
// at once; its right-to-left twin also writes each text right to left and turns the layout right to left.
// Usage: make_pseudo_translation <tessel_en.ts> <out.ts> <en_XA|ar_XB>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <cstdio>

namespace {

// Look-alikes with accents for a..z and A..Z, each a single character that DejaVu Sans draws.
const char16_t kLower[] = u"åƀçðéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýž";
const char16_t kUpper[] = u"ÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ";
// Words added to reach the length; left plain, so the padding is told from the text.
const char* const kPadding[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
constexpr double kLonger = 1.4;

// Placeholders (%1, %n, %L1) stay as they are, so the program fills them in.
qsizetype Placeholder_Length(const QString& text, qsizetype at) {
    if (text[at] != u'%' || at + 1 >= text.size()) return 0;
    qsizetype end = at + 1;
    if (text[end] == u'L') ++end;
    if (end < text.size() && text[end] == u'n') return end + 1 - at;
    while (end < text.size() && text[end].isDigit()) ++end;
    return end > at + 1 && text[end - 1].isDigit() ? end - at : 0;
}

QString Pseudo(const QString& text, bool rightToLeft) {
    QString body;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const qsizetype n = Placeholder_Length(text, i); n > 0) {
            body += text.mid(i, n);
            i += n - 1;
            continue;
        }
        const char16_t c = text[i].unicode();
        if (c >= u'a' && c <= u'z') {
            body += QChar(kLower[c - u'a']);
        } else if (c >= u'A' && c <= u'Z') {
            body += QChar(kUpper[c - u'A']);
        } else {
            body += QChar(c);
        }
    }
    const qsizetype wanted = static_cast<qsizetype>(std::ceil(text.size() * kLonger));
    std::size_t word = 0;
    do {
        body += QLatin1Char(' ') + QLatin1String(kPadding[word % std::size(kPadding)]);
        ++word;
    } while (body.size() < wanted);
    // Right-to-left override and its end: the Latin letters run right to left, as a right-to-left script does.
    if (rightToLeft) body = QChar(0x202E) + body + QChar(0x202C);
    return QLatin1Char('[') + body + QLatin1Char(']');
}

struct Message {
    QString source;
    QString comment;       // the disambiguation, part of the key
    QList<QString> forms;  // the English plural forms of a text with a count
    bool numerus = false;
};

struct Context {
    QString name;
    QList<Message> messages;
};

// The contexts and messages of a .ts file, with the plural forms its translations give.
QList<Context> Read(QFile& file) {
    QList<Context> contexts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto tag = xml.name();
        if (tag == QLatin1String("context")) {
            contexts.append(Context{});
        } else if (tag == QLatin1String("name") && !contexts.isEmpty()) {
            contexts.last().name = xml.readElementText();
        } else if (tag == QLatin1String("message") && !contexts.isEmpty()) {
            Message m;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            contexts.last().messages.append(m);
        } else if (tag == QLatin1String("source") && !contexts.isEmpty() && !contexts.last().messages.isEmpty()) {
            contexts.last().messages.last().source = xml.readElementText();
        } else if (tag == QLatin1String("comment") && !contexts.isEmpty() && !contexts.last().messages.isEmpty()) {
            contexts.last().messages.last().comment = xml.readElementText();
        } else if (tag == QLatin1String("numerusform") && !contexts.isEmpty() && !contexts.last().messages.isEmpty()) {
            contexts.last().messages.last().forms.append(xml.readElementText());
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file.fileName()), qPrintable(xml.errorString()));
        return {};
    }
    return contexts;
}

void Write(QFile& file, const QList<Context>& contexts, const QString& language, bool rightToLeft) {
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // English in disguise: its plural rules are English ones, whatever the file's name says.
    xml.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    xml.writeComment(QStringLiteral(" pseudo-language %1, made by make_pseudo_translation ").arg(language));
    for (const Context& context : contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context.name);
        for (const Message& m : context.messages) {
            xml.writeStartElement(QStringLiteral("message"));
            if (m.numerus) xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            xml.writeTextElement(QStringLiteral("source"), m.source);
            if (!m.comment.isEmpty()) xml.writeTextElement(QStringLiteral("comment"), m.comment);
            const bool direction =
                context.name == QLatin1String("QGuiApplication") && m.source == QLatin1String("QT_LAYOUT_DIRECTION");
            if (direction) {
                xml.writeTextElement(QStringLiteral("translation"), QLatin1String(rightToLeft ? "RTL" : "LTR"));
            } else if (m.numerus) {
                xml.writeStartElement(QStringLiteral("translation"));
                const QList<QString> forms = m.forms.size() == 2 ? m.forms : QList<QString>{m.source, m.source};
                for (const QString& form : forms) {
                    xml.writeTextElement(QStringLiteral("numerusform"), Pseudo(form, rightToLeft));
                }
                xml.writeEndElement();
            } else {
                xml.writeTextElement(QStringLiteral("translation"), Pseudo(m.source, rightToLeft));
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4 || (args[3] != QLatin1String("en_XA") && args[3] != QLatin1String("ar_XB"))) {
        std::fprintf(stderr, "usage: make_pseudo_translation <tessel_en.ts> <out.ts> <en_XA|ar_XB>\n");
        return 2;
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QList<Context> contexts = Read(in);
    if (contexts.isEmpty()) {
        std::fprintf(stderr, "%s holds no texts\n", qPrintable(args[1]));
        return 1;
    }
    QFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    Write(out, contexts, args[3], args[3] == QLatin1String("ar_XB"));
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
