// cstool strings: the texts of action, template and layout files that the
// library translates, as a Qt Linguist catalogue.

#include "Scan.h"
#include "Subcommands.h"

#include <Cs/ActionPool.h>
#include <Cs/FileError.h>
#include <Cs/Parameter.h>
#include <Cs/Template.h>
#include <Cs/TemplateTools.h>
#include <Cs/UiLayout.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

using namespace KALDOR::VELT::Cs;

namespace {

// The context of the command names, as the command line asks for their
// translations.
const QLatin1String CommandsContext("commands");

// Every text the library asks to translate while it is installed, with the
// context and source text exactly as given: what a catalogue must hold for
// Qt to find the translation.
class Recorder : public QTranslator
{
public:
    // Installing a catalogue makes Qt ask for texts of its own (the layout
    // direction): only what is asked afterwards is recorded.
    Recorder()
    {
        // Qt asks the translator installed last first, so this one sees a text before another
        // catalogue could answer for it. An application object must exist by now.
        QCoreApplication::installTranslator(this);
        m_recording = true;
    }
    ~Recorder() override
    {
        // Recording stops first, because removing a translator makes Qt announce a language
        // change, which can lead to further requests. Removal happens here, while the object is
        // still a whole Recorder that Qt may call.
        m_recording = false;
        QCoreApplication::removeTranslator(this);
    }

    // The base class answers true as long as no catalogue file is loaded, and installTranslator()
    // does not accept an empty translator as a success.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // The context stays as bytes, since its encoding is the library's choice;
        // FileSites::ownerOf turns it back into a name. Both strings are copied, so the caller's
        // pointers may die after the call.
        if (m_recording && source && *source)
            calls.append({QByteArray(context), QString::fromUtf8(source)});
        // A null string means "no translation here": Qt goes on to the next translator and at last
        // to the source text, so the library behaves as if nothing were recording.
        return QString();
    }

    // In the order asked, repeats included; Catalogue::add folds those. Mutable because Qt's
    // translate() is const.
    mutable QList<QPair<QByteArray, QString>> calls;

private:
    bool m_recording = false;
};

// Where a text stands in its file, as a plain reading of the file finds
// it: the text, and the line of its element.
struct Site
{
    QString owner; // the action's, template's or layout's name
    QString text;
    qint64 line = 0;
};

// What the plain reading of a file finds: the names that give the
// contexts, with their lines, and the texts.
struct FileSites
{
    // Set from the root element's name. collect takes no texts from such a file.
    bool isLayoutChanges = false;
    QList<QPair<QString, qint64>> owners;
    QList<Site> sites;

    qint64 ownerLine(const QString& name) const
    {
        // The first owner of a name counts when a file holds it twice. The 0 returned for an
        // unknown name means "no line" and is left out when the catalogue is written.
        for (const auto& owner : owners) {
            if (owner.first == name)
                return owner.second;
        }
        return 0;
    }

    // The line of `text` of `owner`, else the owner's line. The plain
    // reading trims what the library may keep.
    qint64 line(const QString& owner, const QString& text) const
    {
        // Exact matches go first, so that two texts differing only in outer blanks keep their own
        // lines. A text that stands twice under one owner gets the line of the first.
        for (const Site& site : sites) {
            if (site.owner == owner && site.text == text)
                return site.line;
        }
        // If the library asks for " Draw " and the site holds "Draw", the first loop misses and
        // this one finds it.
        const QString trimmed = text.trimmed();
        for (const Site& site : sites) {
            if (site.owner == owner && site.text.trimmed() == trimmed)
                return site.line;
        }
        return ownerLine(owner);
    }

    // The name whose local 8-bit form the library passed as the context.
    QString ownerOf(const QByteArray& context) const
    {
        // The names are encoded and compared as bytes rather than the context decoded: a character
        // the local encoding lacks is lost in the context, but the name in the file still has it.
        for (const auto& owner : owners) {
            if (owner.first.toLocal8Bit() == context)
                return owner.first;
        }
        return QString::fromLocal8Bit(context);
    }
};

// Only for locations: the file has passed the library's own reader already.
FileSites scanSites(const QString& path, FileKind kind)
{
    FileSites found;
    QFile file(path);
    // Without sites the texts are still collected: lines become 0 and contexts are decoded from
    // the local encoding.
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    QString owner;
    // The names of the open elements, root first. Its size gives the depth and its last entry the
    // parent, so it has to stay in step with the reader.
    QStringList elements;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            elements.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        // For the root the index is -1, for which value() gives an empty string.
        const QString parent = elements.value(elements.size() - 1);
        const QXmlStreamAttributes attributes = xml.attributes();
        // Taken before readElementText() moves the reader on, so a text of several lines is placed
        // at its start tag.
        const qint64 line = xml.lineNumber();
        elements.append(name);
        if (elements.size() == 1 && name == QLatin1String("LayoutChanges"))
            found.isLayoutChanges = true;
        // An action counts directly below the root, a template at any depth, and for a layout the
        // root itself is the owner. Texts met later belong to the owner seen last.
        const bool ownerElement = kind == FileKind::Actions  ? name == QLatin1String("Action") && elements.size() == 2
                                  : kind == FileKind::Template ? name == QLatin1String("template")
                                                               : elements.size() == 1;
        if (ownerElement) {
            owner = attributes.value(QLatin1String("name")).toString();
            found.owners.append({owner, line});
            continue;
        }
        QString text;
        if (kind == FileKind::Actions) {
            // Hints and descriptions stand right in the action, menu and ribbon texts one level
            // deeper: in <Action><Text><Menu>Line</Menu></Text></Action> the "Menu" is taken
            // because its parent is "Text". The parent test keeps elements of the same name
            // elsewhere out.
            const bool translated = ((name == QLatin1String("Hint") || name == QLatin1String("Desc"))
                                     && parent == QLatin1String("Action"))
                || ((name == QLatin1String("Ribbon") || name == QLatin1String("Menu")) && parent == QLatin1String("Text"));
            if (!translated)
                continue;
            text = xml.readElementText(QXmlStreamReader::SkipChildElements);
            // readElementText() has already consumed the end tag, so the loop will not see it and
            // the name is removed here. Without this, the parent and depth of the elements that
            // follow would be wrong.
            elements.removeLast();
        } else if (kind == FileKind::Template) {
            if (name == QLatin1String("parameter") && attributes.hasAttribute(QLatin1String("description"))) {
                // The description is an attribute, so the element stays open and its "property"
                // children are met in later rounds with "parameter" as their parent.
                found.sites.append({owner, attributes.value(QLatin1String("description")).toString(), line});
                continue;
            }
            // Of a parameter's properties just these three hold texts for the user; others, and
            // properties outside a parameter, are passed over.
            const QString property = attributes.value(QLatin1String("name")).toString();
            if (name != QLatin1String("property") || parent != QLatin1String("parameter")
                || (property != QLatin1String("prompt") && property != QLatin1String("format")
                    && property != QLatin1String("options")))
                continue;
            text = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            elements.removeLast();
        } else {
            // An element of a layout below the root counts by its "title" attribute, whatever its
            // name.
            if (!attributes.hasAttribute(QLatin1String("title")))
                continue;
            text = attributes.value(QLatin1String("title")).toString();
        }
        found.sites.append({owner, text, line});
    }
    return found;
}

// One text of the catalogue.
struct Message
{
    QString context;
    QString source;
    QString comment; // Linguist's disambiguation; cstool makes none
    QList<QPair<QString, qint64>> locations; // absolute file path, line (0: none)
    // Of a catalogue read back.
    QStringList translations; // one, or the numerus forms
    bool numerus = false;
    QString type;              // "", "unfinished", "obsolete" or "vanished"
    QString translatorComment;
};

// Messages in the order they came, with an index from key to position. Positions stay right when
// the vector grows, but a pointer from find() does not survive an add() or append(). Whoever
// changes a message through messages() must leave its context, source and comment alone, as the
// index is not rebuilt.
class Catalogue
{
public:
    void add(const QString& context, const QString& source, const QString& file, qint64 line)
    {
        const QString key = keyOf(context, source, QString());
        auto it = m_index.constFind(key);
        if (it == m_index.cend()) {
            // The size before the push is the position the new message will get, so the index is
            // filled first.
            it = m_index.insert(key, int(m_messages.size()));
            // The values follow the order of Message's fields; a field added there in the middle
            // has to be added here too.
            m_messages.push_back(Message{context, source, QString(), {}, {}, false, QString(), QString()});
        }
        const QPair<QString, qint64> location(file, line);
        Message& message = m_messages[size_t(*it)];
        // The same text in two files is one message with two locations, while asking twice for one
        // text on one line leaves a single location.
        if (!message.locations.contains(location))
            message.locations.append(location);
    }

    const std::vector<Message>& messages() const { return m_messages; }
    std::vector<Message>& messages() { return m_messages; }

    const Message* find(const QString& context, const QString& source, const QString& comment) const
    {
        const auto it = m_index.constFind(keyOf(context, source, comment));
        return it == m_index.cend() ? nullptr : &m_messages[size_t(*it)];
    }

    // Takes the message as it is and does not look for an earlier one: with a repeated key both
    // stay in the list, and find() gives the later.
    void append(const Message& message)
    {
        m_index.insert(keyOf(message.context, message.source, message.comment), int(m_messages.size()));
        m_messages.push_back(message);
    }

private:
    static QString keyOf(const QString& context, const QString& source, const QString& comment)
    {
        // The zero characters keep the parts apart: without them context "ab" with source "c" and
        // context "a" with source "bc" would share the key "abc". A null and an empty comment give
        // the same key, so collected and read messages can meet.
        return context + QChar(0) + source + QChar(0) + comment;
    }

    std::vector<Message> m_messages;
    QHash<QString, int> m_index;
};

void addRecorded(const Recorder& recorder, const FileSites& sites, const QString& file, Catalogue* catalogue)
{
    for (const auto& call : recorder.calls) {
        const QString owner = sites.ownerOf(call.first);
        catalogue->add(owner, call.second, file, sites.line(owner, call.second));
    }
}

// The texts of one file that passed its check.
void collect(const ScanEntry& entry, Catalogue* catalogue, QList<Fault>* warnings)
{
    // Absolute, because writeCatalogue later makes the path relative to the catalogue's folder.
    // Warnings keep the path as it was given.
    const QString file = QFileInfo(entry.path).absoluteFilePath();
    const FileSites sites = scanSites(entry.path, entry.kind);
    // A set, so a name is warned about once however many texts it has.
    QSet<QString> contexts;
    if (entry.kind == FileKind::Actions) {
        // Declared before the pool, so that it is installed while the file loads, which is when
        // the action texts are asked for.
        Recorder recorder;
        ActionPool pool;
        pool.load(entry.path);
        addRecorded(recorder, sites, file, catalogue);
        for (const auto& call : recorder.calls)
            contexts.insert(sites.ownerOf(call.first));
    } else if (entry.kind == FileKind::Template) {
        QList<Template*> templates;
        Recorder recorder;
        // No error is asked for: runStrings hands over a file only after checkFile found no error
        // in it.
        TemplateTools().loadTemplate(entry.path, templates, nullptr);
        for (const auto& call : recorder.calls)
            contexts.insert(sites.ownerOf(call.first));
        // Names and keywords are translated when a command is typed, not
        // when the file is read: asked for here as the command line asks.
        for (const Template* t : qAsConst(templates)) {
            const QString name = t->objectName();
            if (name.isEmpty())
                continue;
            // Added directly and not through the recorder, so the line is that of the template and
            // "commands" does not join the contexts checked below.
            catalogue->add(CommandsContext, name, file, sites.ownerLine(name));
            for (const Parameter* parameter : t->parameters()) {
                const QString options = parameter->textPropertyString("options");
                if (options.trimmed().isEmpty())
                    continue;
                // Calling the recorder by hand files the keywords like a recorded text: the
                // context in the local encoding, the source as the whole untrimmed options text.
                // The temporary byte arrays last until the call ends, and the recorder copies
                // them.
                recorder.translate(name.toLocal8Bit().constData(), options.toUtf8().constData(), nullptr, -1);
                contexts.insert(name);
            }
        }
        // Comes after the loop, so that it covers both the texts asked for while reading and the
        // keywords just added.
        addRecorded(recorder, sites, file, catalogue);
        qDeleteAll(templates);
    } else if (entry.kind == FileKind::Layout && !sites.isLayoutChanges) {
        // A user's changes hold the user's own titles: nothing to translate.
        UiLayout layout;
        layout.load(entry.path);
        // Installed after loading, unlike in the other branches: titles are asked for by
        // translatedTitle(), and nothing that loading may ask is wanted.
        Recorder recorder;
        // The titles returned are ignored; the calls are made for what the recorder notes.
        for (const QString& id : layout.containers())
            layout.translatedTitle(id);
        addRecorded(recorder, sites, file, catalogue);
    }
    // The library passes these names in the local 8-bit encoding, while a
    // catalogue holds UTF-8: they meet only under a UTF-8 locale.
    for (const QString& context : qAsConst(contexts)) {
        // ASCII characters have the same bytes in UTF-8 and in the usual local encodings. The "Ö"
        // of "Öffnen" is U+00D6, above the limit of 0x80: one byte D6 in Latin-1 but C3 96 in
        // UTF-8, so the context asked for would differ from the one in the catalogue.
        bool ascii = true;
        for (const QChar c : context)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            continue;
        Fault fault{entry.path, sites.ownerLine(context), 0,
                    QStringLiteral("the name \"%1\" is not ASCII: its translations are found only under a UTF-8 locale")
                        .arg(context)};
        fault.severity = Fault::Warning;
        warnings->append(fault);
    }
}

// Reads a catalogue written by Linguist, lupdate or cstool.
bool readCatalogue(const QString& path, Catalogue* catalogue, QString* language, QString* error)
{
    QFile file(path);
    // The caller gets the reason in `error` and adds the file's name itself.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message")) {
            // A message is stored at its end tag, when its parts have been read, so one cut short
            // by a fault in the XML is not taken.
            catalogue->append(message);
            inMessage = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // A view into the reader, good until the next token is read. Each branch therefore
        // compares it before calling readElementText().
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name") && !inMessage) {
            // Holds for the messages that follow, until another context gives its name.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts afresh, so that a message without a comment or translation does not inherit
            // those of the one before.
            message = Message();
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            inMessage = true;
        } else if (!inMessage) {
            // Elements outside a message are ignored. Inside one, "location" matches no branch
            // below and is dropped too: merge takes the places from the files just scanned.
            continue;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translatorcomment")) {
            message.translatorComment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // With numerus the texts sit in child elements, which readElementText() would report
            // as an error; the "numerusform" branch collects them in later rounds.
            if (!message.numerus)
                message.translations = QStringList{xml.readElementText()};
        } else if (name == QLatin1String("numerusform")) {
            // The order in the file is kept, since a plural form is known by its position.
            message.translations.append(xml.readElementText());
        }
    }
    // `catalogue` may hold the messages read before the fault. The caller has to drop it on false,
    // as runStrings does by stopping.
    if (xml.hasError()) {
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

// One filled plural form is enough. merge uses this to decide whether a text that is gone is worth
// keeping.
bool isTranslated(const Message& message)
{
    for (const QString& text : message.translations) {
        if (!text.isEmpty())
            return true;
    }
    return false;
}

bool isGone(const Message& message)
{
    return message.type == QLatin1String("obsolete") || message.type == QLatin1String("vanished");
}

struct MergeCounts
{
    // `added` and `kept` together make up the texts found. Dropped texts are not counted.
    int added = 0;
    int kept = 0;
    int obsolete = 0;
};

// Merges as lupdate does: a text still there keeps its translation, a text
// new to the catalogue is unfinished, a translated text that is gone is
// kept as obsolete, an untranslated one that is gone is dropped.
Catalogue merge(const Catalogue& found, const Catalogue& old, MergeCounts* counts)
{
    Catalogue merged;
    // Works on a copy, which brings the fresh locations; what the translator made is then laid
    // over it.
    for (Message message : found.messages()) {
        // Collected texts have no disambiguation, so an old message that has one is not matched
        // here. It goes through the second loop and, if translated, stays as obsolete.
        const Message* before = old.find(message.context, message.source, QString());
        if (before) {
            message.translations = before->translations;
            message.numerus = before->numerus;
            message.translatorComment = before->translatorComment;
            // A text back from the dead is looked at again.
            message.type = isGone(*before) ? QStringLiteral("unfinished") : before->type;
            // A finished entry (type "") stays finished and an "unfinished" one stays so, while
            // "obsolete" or "vanished" turns into "unfinished" with its old translation still in
            // place.
            ++counts->kept;
        } else {
            message.type = QStringLiteral("unfinished");
            ++counts->added;
        }
        merged.append(message);
    }
    for (Message message : old.messages()) {
        // Looking in `merged` rather than `found` also skips a repeated old message, because the
        // first of them is in there by then.
        if (merged.find(message.context, message.source, message.comment) || !isTranslated(message))
            continue;
        // A "vanished" entry is renamed as well, so the merged catalogue uses one word for texts
        // that are gone.
        message.type = QStringLiteral("obsolete");
        message.locations.clear();
        merged.append(message);
        // Includes entries that were obsolete before this run.
        ++counts->obsolete;
    }
    return merged;
}

// The language a new catalogue is for, from its name as lupdate reads it:
// "csdemo_de.ts" is German.
QString languageOfName(const QString& path)
{
    const QString base = QFileInfo(path).completeBaseName();
    // The first underscore counts, so "app_pt_BR.ts" yields "pt_BR" and keeps its country.
    const int underscore = int(base.indexOf(QLatin1Char('_')));
    if (underscore < 0)
        return QString();
    const QString code = base.mid(underscore + 1);
    const QLocale locale(code);
    // QLocale falls back to the C locale for a code it does not know; the empty result then leaves
    // the language out of the catalogue. A bare "de" comes back with its default country, as
    // "de_DE".
    return locale.language() == QLocale::C ? QString() : locale.name();
}

// `device` must be open for writing. Location paths are written relative to `base`.
void writeCatalogue(QIODevice* device, const Catalogue& catalogue, const QString& language, const QDir& base)
{
    QXmlStreamWriter xml(device);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    if (!language.isEmpty())
        xml.writeAttribute(QStringLiteral("language"), language);
    // Contexts in the order they were first met, each once.
    QStringList contexts;
    // The pointers lead into the catalogue, which stays unchanged while it is written. Grouping is
    // needed because contexts interleave: "commands" gets an entry from one template file after
    // another, with the templates' own contexts between them.
    QHash<QString, QList<const Message*>> byContext;
    for (const Message& message : catalogue.messages()) {
        if (!byContext.contains(message.context))
            contexts.append(message.context);
        byContext[message.context].append(&message);
    }
    for (const QString& context : qAsConst(contexts)) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context);
        for (const Message* message : byContext.value(context)) {
            xml.writeStartElement(QStringLiteral("message"));
            if (message->numerus)
                xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            for (const auto& location : message->locations) {
                xml.writeEmptyElement(QStringLiteral("location"));
                // With the catalogue in "/work/i18n", the file "/work/ui/a.vcui" becomes
                // "../ui/a.vcui", so the catalogue can move along with the whole tree.
                const QString file = QDir::fromNativeSeparators(base.relativeFilePath(location.first));
                xml.writeAttribute(QStringLiteral("filename"), file);
                if (location.second > 0)
                    xml.writeAttribute(QStringLiteral("line"), QString::number(location.second));
            }
            xml.writeTextElement(QStringLiteral("source"), message->source);
            if (!message->comment.isEmpty())
                xml.writeTextElement(QStringLiteral("comment"), message->comment);
            if (!message->translatorComment.isEmpty())
                xml.writeTextElement(QStringLiteral("translatorcomment"), message->translatorComment);
            // Written for an untranslated text too, where it carries the type "unfinished" and no
            // characters.
            xml.writeStartElement(QStringLiteral("translation"));
            if (!message->type.isEmpty())
                xml.writeAttribute(QStringLiteral("type"), message->type);
            if (message->numerus) {
                for (const QString& form : message->translations)
                    xml.writeTextElement(QStringLiteral("numerusform"), form);
            } else {
                // value(0) gives an empty string when there is no translation, as for a text just
                // added.
                xml.writeCharacters(message->translations.value(0));
            }
            // Closes "translation"; the next call closes "message".
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
}

// collect has a branch for each of these kinds; a kind added here also needs one there and a place
// in TranslatedKinds.
bool isTranslatedKind(FileKind kind)
{
    return kind == FileKind::Actions || kind == FileKind::Template || kind == FileKind::Layout;
}

const QLatin1String TranslatedKinds("action (.vcui), template (.tcmd) or layout (.vlayout)");

QJsonArray messagesToJson(const Catalogue& catalogue)
{
    QJsonArray messages;
    for (const Message& message : catalogue.messages()) {
        QJsonArray locations;
        // Paths stay absolute here, unlike in the catalogue, and an unknown line is null rather
        // than 0.
        for (const auto& location : message.locations)
            locations.append(QJsonObject{
                {QStringLiteral("file"), location.first},
                {QStringLiteral("line"), location.second > 0 ? QJsonValue(location.second) : QJsonValue()},
            });
        messages.append(QJsonObject{{QStringLiteral("context"), message.context},
                                    {QStringLiteral("source"), message.source},
                                    {QStringLiteral("locations"), locations}});
    }
    return messages;
}

int runStrings(const Invocation& invocation)
{
    Report report(invocation.format);
    QList<ScanEntry> files;
    for (const QString& path : invocation.arguments) {
        // A missing path ends the run before a file is checked or the catalogue touched.
        if (!pathArgumentExists(path, &report))
            return ExitUsage;
        if (QFileInfo(path).isDir()) {
            // Files of other kinds in a folder are passed over quietly, whereas one named on the
            // command line is a usage error, since the user asked for it.
            for (const ScanEntry& entry : scanFolder(path, true)) {
                if (isTranslatedKind(entry.kind))
                    files << entry;
            }
        } else if (isTranslatedKind(kindOf(path))) {
            files << ScanEntry{path, kindOf(path), true};
        } else {
            return invocation.usageError(QStringLiteral("%1: not an %2 file").arg(path, TranslatedKinds));
        }
    }

    // A file the library would refuse gives no texts, and no catalogue is
    // written: a build stops rather than ship a catalogue that lacks them.
    Catalogue found;
    QList<Fault> warnings;
    for (const ScanEntry& entry : qAsConst(files)) {
        const QList<Fault> faults = checkFile(entry);
        bool failed = false;
        // A warning from the check does not keep a file's texts out; an error does.
        for (const Fault& fault : faults)
            failed = failed || fault.severity == Fault::Error;
        // The loop goes on after a faulty file, so one run shows the faults of the whole set.
        report.add(faults);
        if (!failed)
            collect(entry, &found, &warnings);
    }
    report.add(warnings);

    // Empty without -o, which below means that the catalogue goes to standard output.
    const QString output = invocation.options.value(QStringLiteral("o"));
    Catalogue old;
    QString language;
    // The old catalogue is read just when it is about to be replaced, and its own language is
    // carried over. A new file takes the language from its name.
    if (report.exitCode() == ExitOk && !output.isEmpty() && QFileInfo::exists(output)) {
        QString error;
        // Going on would write a catalogue without the translations that could not be read, so the
        // run stops and leaves the file as it is.
        if (!readCatalogue(output, &old, &language, &error)) {
            complain(QStringLiteral("%1: cannot read the catalogue: %2").arg(output, error));
            return ExitUsage;
        }
    } else if (!output.isEmpty()) {
        language = languageOfName(output);
    }
    MergeCounts counts;
    // Runs without an old catalogue too: against an empty one the texts come out as new and
    // unfinished.
    const Catalogue merged = merge(found, old, &counts);

    // One arg() of strings: a path holding "%2" stays as it is.
    QString summary = QStringLiteral("%1 in %2")
                          .arg(counted(int(found.messages().size()), QStringLiteral("text"), QStringLiteral("texts")),
                               counted(int(files.size()), QStringLiteral("file"), QStringLiteral("files")));
    if (report.exitCode() == ExitOk && !output.isEmpty()) {
        // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed or
        // interrupted run leaves the old catalogue and its translations intact.
        QSaveFile file(output);
        if (!file.open(QIODevice::WriteOnly)) {
            complain(QStringLiteral("%1: cannot write: %2").arg(output, file.errorString()));
            return ExitUsage;
        }
        // Locations are relative to the catalogue's folder, not to where the command was started.
        writeCatalogue(&file, merged, language, QFileInfo(output).absoluteDir());
        // Errors while writing show up here as well, since writeCatalogue returns nothing; on
        // failure the target is not replaced.
        if (!file.commit()) {
            complain(QStringLiteral("%1: cannot write: %2").arg(output, file.errorString()));
            return ExitUsage;
        }
        // Added after the commit, so a run that wrote nothing does not claim a file.
        summary += QStringLiteral(" written to %1: %2 new, %3 kept, %4 obsolete")
                       .arg(output, QString::number(counts.added), QString::number(counts.kept),
                            QString::number(counts.obsolete));
    }

    QTextStream& out = standardOutput();
    if (invocation.format == Report::Json) {
        // Lists the texts found in this run, without old translations or obsolete entries, and
        // does so even when faults kept a catalogue from being written. With -o the file has been
        // written by now.
        writeJson(out, QJsonObject{{QStringLiteral("messages"), messagesToJson(found)},
                                   {QStringLiteral("faults"), report.toJson()}});
        return report.exitCode();
    }
    if (output.isEmpty()) {
        // The catalogue is the output; faults and warnings go beside it.
        if (report.exitCode() == ExitOk) {
            QFile stdoutFile;
            // The stream and the file below have separate buffers on the same output; flushing
            // first keeps what the stream holds ahead of the catalogue.
            out.flush();
            stdoutFile.open(stdout, QIODevice::WriteOnly);
            // There is no target file to name a language or a folder, so the language is left out
            // and locations are relative to the current folder.
            writeCatalogue(&stdoutFile, merged, QString(), QDir::current());
        }
        // Without faults the summary is empty, so a plain run redirected to a file adds no count
        // of texts on standard error.
        report.write(standardError(), report.count() ? summary : QString());
        standardError().flush();
        return report.exitCode();
    }
    report.write(out, summary);
    return report.exitCode();
}

const char* const StringsHelp =
    "Usage: cstool strings [-o FILE.ts] [--format=text|json] PATH...\n"
    "\n"
    "Collects every text the library translates from the action (.vcui),\n"
    "template (.tcmd) and layout (.vlayout) files given, and from those in\n"
    "folders and their subfolders, into a Qt Linguist catalogue (TS 2.1, for\n"
    "lrelease and Linguist). Each text has the context and the source text\n"
    "the library asks Qt for at run time, so that a translation in the\n"
    "catalogue is the one shown:\n"
    "  actions    the menu and ribbon texts, the hint and the description,\n"
    "             in the context of the action's name\n"
    "  templates  each parameter's description, prompt, format and keywords\n"
    "             (its options as one text), in the context of the\n"
    "             template's name; the template's name in the context\n"
    "             \"commands\", for a command typed in the user's language\n"
    "  layouts    the titles of the menus, ribbon, tabs, groups and\n"
    "             toolbars, in the context of the layout's name; a user's\n"
    "             changes (root \"LayoutChanges\") have none\n"
    "Each text carries its files and lines as locations.\n"
    "\n"
    "With -o, the catalogue FILE.ts is written (replaced only once the new\n"
    "one is complete); when it exists, the texts are merged into it as\n"
    "lupdate does: translations are kept, translated texts that are gone\n"
    "are marked obsolete, new texts are unfinished. A new catalogue takes its\n"
    "language from its name (app_de.ts is German). Without -o the catalogue\n"
    "goes to standard output and the faults to standard error.\n"
    "\n"
    "Every file is checked as cstool check does; a file with a fault gives\n"
    "no texts and no catalogue is written. An action or template name that\n"
    "is not ASCII is warned about: the library passes it to Qt in the local\n"
    "8-bit encoding, so its translations are found only under a UTF-8\n"
    "locale.\n"
    "\n"
    "Options:\n"
    "  -o FILE.ts         the catalogue to write or merge into\n"
    "  --format=FORMAT    \"text\" (the default) or \"json\": {messages,\n"
    "                     faults}, each message {context, source, locations},\n"
    "                     each location {file, line}\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 when the texts were collected, 1 when a file has a\n"
    "fault, 2 for a usage error or an unreadable path.\n";

} // namespace

extern const Subcommand StringsCommand;
const Subcommand StringsCommand = [] {
    Subcommand command;
    command.name = "strings";
    command.arguments = "PATH...";
    command.summary = "collect the texts of action, template and layout\n"
                      "files to translate, as a Qt Linguist catalogue";
    command.help = StringsHelp;
    // runStrings looks the value up under this same name, "o"; the two must change together.
    command.options = {SubcommandOption{"o", "FILE.ts"}};
    command.run = runStrings;
    return command;
}();
