#pragma once

#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

// The text document of every feedback body. It loads nothing by itself: an image, style sheet or
// background named in pasted or stored text is shown only when the program registered its bytes
// with the document, so no name in outside text can make the editor read a local file or the net.
class FeedbackDocument : public QTextDocument {
public:
    explicit FeedbackDocument(QObject *parent = nullptr) : QTextDocument(parent) {}

    // A copy of source's text with the images source has registered (and only those).
    static std::unique_ptr<FeedbackDocument> copyOf(const QTextDocument &source);
    // Adds source's text and registered images at the end.
    void append(const QTextDocument &source);
    // Puts source's text and registered images in place of the cursor's selection.
    static void insert(QTextCursor &cursor, const QTextDocument &source);

    // Takes out every image whose bytes the document does not hold: the text layout would
    // otherwise try to read such an image from the path its name gives.
    void dropUnregisteredImages();

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

// An unchangeable snapshot of rich text, cheap to copy: the value a draft keeps and the
// conversions take and give. Two snapshots are equal when their text, formats and images are.
class FeedbackRichText {
public:
    FeedbackRichText();
    // Takes a copy of the document as it is now.
    explicit FeedbackRichText(const QTextDocument &document);
    static FeedbackRichText adopt(std::unique_ptr<FeedbackDocument> document);
    static FeedbackRichText fromPlainText(const QString &text);

    const QTextDocument &document() const { return *m_document; }
    std::unique_ptr<FeedbackDocument> mutableCopy() const { return FeedbackDocument::copyOf(*m_document); }

    // The characters, with an image as U+FFFC and paragraphs joined by line feeds.
    QString plainText() const;
    // Characters including images, without the final paragraph end.
    int length() const;

    bool operator==(const FeedbackRichText &other) const;

private:
    std::shared_ptr<const FeedbackDocument> m_document;
};
