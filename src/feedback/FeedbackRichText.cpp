#include "feedback/FeedbackRichText.h"

#include "feedback/FeedbackImages.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUrl>

namespace {

// Every image character's format name, in text order (a name may repeat).
QStringList imageNames(const QTextDocument &document) {
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat() &&
                fragment.text().contains(QChar::ObjectReplacementCharacter))
                names << fragment.charFormat().toImageFormat().name();
        }
    return names;
}

} // namespace

QVariant FeedbackDocument::loadResource(int, const QUrl &) { return {}; }

std::unique_ptr<FeedbackDocument> FeedbackDocument::copyOf(const QTextDocument &source) {
    auto copy = std::make_unique<FeedbackDocument>();
    copy->setDefaultFont(source.defaultFont());
    copy->setDocumentMargin(source.documentMargin());
    copy->append(source);
    // Names another kind of document carried without bytes must not reach a layout.
    copy->dropUnregisteredImages();
    return copy;
}

void FeedbackDocument::append(const QTextDocument &source) {
    QTextCursor cursor(this);
    cursor.movePosition(QTextCursor::End);
    insert(cursor, source);
}

void FeedbackDocument::insert(QTextCursor &cursor, const QTextDocument &source) {
    if (source.isEmpty()) {
        cursor.removeSelectedText();
        return;
    }
    // Only a feedback document is asked for its images: another kind would load unknown names itself.
    if (dynamic_cast<const FeedbackDocument *>(&source))
        for (const QString &name : imageNames(source)) {
            const QVariant bytes = source.resource(QTextDocument::ImageResource, QUrl(name));
            if (bytes.userType() == QMetaType::QByteArray)
                cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), bytes);
        }
    cursor.insertFragment(QTextDocumentFragment(&source));
}

void FeedbackDocument::dropUnregisteredImages() {
    QList<int> positions;
    for (QTextBlock block = begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            const QUrl name(fragment.charFormat().toImageFormat().name());
            if (resource(QTextDocument::ImageResource, name).userType() == QMetaType::QByteArray)
                continue;
            const QString characters = fragment.text();
            for (int i = 0; i < fragment.length(); ++i)
                if (characters.at(i) == QChar::ObjectReplacementCharacter)
                    positions << fragment.position() + i;
        }
    QTextCursor cursor(this);
    cursor.beginEditBlock();
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        cursor.setPosition(*it);
        cursor.setPosition(*it + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

FeedbackRichText::FeedbackRichText() : m_document(std::make_shared<FeedbackDocument>()) {}

FeedbackRichText::FeedbackRichText(const QTextDocument &document)
    : m_document(std::shared_ptr<const FeedbackDocument>(FeedbackDocument::copyOf(document))) {}

FeedbackRichText FeedbackRichText::adopt(std::unique_ptr<FeedbackDocument> document) {
    FeedbackRichText text;
    text.m_document = std::shared_ptr<const FeedbackDocument>(std::move(document));
    return text;
}

FeedbackRichText FeedbackRichText::fromPlainText(const QString &text) {
    auto document = std::make_unique<FeedbackDocument>();
    document->setPlainText(text);
    return adopt(std::move(document));
}

QString FeedbackRichText::plainText() const { return m_document->toPlainText(); }

int FeedbackRichText::length() const { return m_document->characterCount() - 1; }

bool FeedbackRichText::operator==(const FeedbackRichText &other) const {
    if (m_document == other.m_document)
        return true;
    if (m_document->toHtml() != other.m_document->toHtml())
        return false;
    const QList<FeedbackMail::EmbeddedImage> mine = FeedbackMail::embeddedImages(*m_document);
    const QList<FeedbackMail::EmbeddedImage> theirs = FeedbackMail::embeddedImages(*other.m_document);
    return mine == theirs;
}
