#include "feedback/views/FeedbackTextView.h"

#include "feedback/FeedbackImages.h"
#include "feedback/FeedbackMailFormats.h"
#include "feedback/FeedbackRichText.h"
#include "feedback/views/FeedbackEditorController.h"
#include "platform/BoundedImageReader.h"
#include "kit/VeskPalette.h"
#include "ui/FieldLength.h"
#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QDrag>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QUrl>

#include <cmath>

namespace {

using namespace FeedbackMail;

const QString bullet = QStringLiteral("• ");

const QRegularExpression &numberedMarker() {
    static const QRegularExpression pattern(QStringLiteral("^\\d+\\. "));
    return pattern;
}

// The length of the list marker a line starts with, 0 for none.
int markerLength(const QString &line) {
    if (line.startsWith(bullet))
        return int(bullet.size());
    const QRegularExpressionMatch match = numberedMarker().match(line);
    return match.hasMatch() ? int(match.capturedEnd()) : 0;
}

// Calls visit with each piece of a fragment that lies between start and end.
template <typename Visit>
void forEachRun(const QTextDocument &document, int start, int end, Visit visit) {
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end; block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from < to && !visit(fragment.charFormat(), from, to))
                return;
        }
}

bool hasTrait(const QTextCharFormat &format, FeedbackTextView::Trait trait) {
    return trait == FeedbackTextView::Trait::bold ? isBold(format) : format.fontItalic();
}

bool hasStyle(const QTextCharFormat &format, FeedbackTextView::Style style) {
    return style == FeedbackTextView::Style::underline ? format.fontUnderline() : format.fontStrikeOut();
}

QTextCharFormat withTrait(FeedbackTextView::Trait trait, bool on) {
    QTextCharFormat format;
    if (trait == FeedbackTextView::Trait::bold)
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    else
        format.setFontItalic(on);
    return format;
}

QTextCharFormat withStyle(FeedbackTextView::Style style, bool on) {
    QTextCharFormat format;
    if (style == FeedbackTextView::Style::underline)
        format.setFontUnderline(on);
    else
        format.setFontStrikeOut(on);
    return format;
}

QList<QPair<int, QTextImageFormat>> imagesOf(const QTextDocument &document) {
    QList<QPair<int, QTextImageFormat>> images;
    forEachRun(document, 0, document.characterCount(), [&images, &document](const QTextCharFormat &format, int from, int to) {
        if (format.isImageFormat())
            for (int p = from; p < to; ++p)
                if (document.characterAt(p) == QChar::ObjectReplacementCharacter)
                    images.append({p, format.toImageFormat()});
        return true;
    });
    return images;
}

} // namespace

FeedbackTextView::FeedbackTextView(QWidget *parent) : QTextEdit(parent) {
    auto *document = new FeedbackDocument(this);
    // Padding inside the text plus the inset around it: text starts 9 points in and 8 down.
    document->setDocumentMargin(5);
    setDocument(document);
    setAcceptRichText(true);
    setUndoRedoEnabled(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setFrameShape(QFrame::NoFrame);
    setViewportMargins(4, 3, 4, 3);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    VeskStyle::follow(this, [this] {
        QPalette p = palette();
        p.setColor(QPalette::Base, Qt::transparent);
        p.setColor(QPalette::Text, VeskPalette::ink());
        p.setColor(QPalette::Link, VeskPalette::accent());
        setPalette(p);
        // Text without a size of its own (an older draft, plain pasted text) is in the body font.
        this->document()->setDefaultFont(VeskFont::scaled(13));
    });
    setCurrentCharFormat(defaultTypingAttributes());
}

FeedbackDocument *FeedbackTextView::feedbackDocument() const { return static_cast<FeedbackDocument *>(document()); }

QString FeedbackTextView::imageMoveType() { return QStringLiteral("com.morlenta.dovenrik.feedback-image-move"); }

QTextCharFormat FeedbackTextView::defaultTypingAttributes() {
    QTextCharFormat format;
    format.setFont(VeskFont::scaled(13), QTextCharFormat::FontPropertiesAll);
    // No colour of its own: the text is drawn in the palette's text colour, which follows the theme.
    format.clearForeground();
    return format;
}

void FeedbackTextView::refreshController() {
    if (m_controller)
        m_controller->refreshSelectionState();
}

void FeedbackTextView::setMessage(const std::optional<QString> &message) {
    if (m_controller)
        m_controller->setMessage(message);
}

void FeedbackTextView::replaceSelection(const QTextDocument &source) {
    if (!canChange())
        return;
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    FeedbackDocument::insert(cursor, source);
    cursor.endEditBlock();
    cursor.clearSelection();
    setTextCursor(cursor);
    setCurrentCharFormat(defaultTypingAttributes());
}

QTextCharFormat FeedbackTextView::inheritedAttributes(int index) const {
    if (index < 0 || index >= document()->characterCount() - 1)
        return {};
    return attributesWithoutAttachment(characterFormat(*document(), index));
}

void FeedbackTextView::toggleFontTrait(Trait trait) {
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        bool allHave = true;
        forEachRun(*document(), cursor.selectionStart(), cursor.selectionEnd(), [&](const QTextCharFormat &format, int, int) {
            allHave = hasTrait(format, trait);
            return allHave;
        });
        if (!canChange())
            return;
        cursor.beginEditBlock();
        cursor.mergeCharFormat(withTrait(trait, !allHave));
        cursor.endEditBlock();
    } else {
        mergeCurrentCharFormat(withTrait(trait, !hasTrait(currentCharFormat(), trait)));
    }
    refreshController();
}

void FeedbackTextView::toggleStyle(Style style) {
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        bool allHave = true;
        forEachRun(*document(), cursor.selectionStart(), cursor.selectionEnd(), [&](const QTextCharFormat &format, int, int) {
            allHave = hasStyle(format, style);
            return allHave;
        });
        if (!canChange())
            return;
        cursor.beginEditBlock();
        cursor.mergeCharFormat(withStyle(style, !allHave));
        cursor.endEditBlock();
    } else {
        mergeCurrentCharFormat(withStyle(style, !hasStyle(currentCharFormat(), style)));
    }
    refreshController();
}

bool FeedbackTextView::linesAreListItems(const QStringList &lines, bool numbered) {
    return std::all_of(lines.begin(), lines.end(), [numbered](const QString &line) {
        return numbered ? numberedMarker().match(line).hasMatch() : line.startsWith(bullet);
    });
}

void FeedbackTextView::toggleList(bool numbered) {
    const QTextCursor selection = textCursor();
    const int start = selection.selectionStart();
    // A selection that ends where a line begins does not touch that line.
    const int end = selection.hasSelection() ? selection.selectionEnd() - 1 : start;
    QList<int> starts;
    QStringList lines;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() <= end; block = block.next()) {
        starts << block.position();
        lines << block.text();
    }
    if (starts.isEmpty() || !canChange())
        return;
    const bool allMarked = linesAreListItems(lines, numbered);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    // Last line first, so the lines still to visit keep their positions.
    for (qsizetype i = starts.size() - 1; i >= 0; --i) {
        const int existing = markerLength(lines.at(i));
        cursor.setPosition(starts.at(i));
        cursor.setPosition(starts.at(i) + existing, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        if (!allMarked)
            cursor.insertText(numbered ? QStringLiteral("%1. ").arg(i + 1) : bullet, defaultTypingAttributes());
    }
    cursor.endEditBlock();
}

void FeedbackTextView::clearFormatting() {
    const QTextCursor selection = textCursor();
    const int start = selection.hasSelection() ? selection.selectionStart() : 0;
    const int end = selection.hasSelection() ? selection.selectionEnd() : document()->characterCount() - 1;
    if (canChange() && start < end) {
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        QList<std::tuple<QTextCharFormat, int, int>> runs;
        forEachRun(*document(), start, end, [&runs](const QTextCharFormat &format, int from, int to) {
            runs.append({format, from, to});
            return true;
        });
        for (const auto &[source, from, to] : runs) {
            QTextCharFormat format = source;
            for (int property : {int(QTextFormat::IsAnchor), int(QTextFormat::AnchorHref), int(QTextFormat::AnchorName),
                                 int(QTextFormat::FontPixelSize), int(QTextFormat::FontStyleName)})
                format.clearProperty(property);
            format.clearForeground();
            format.clearBackground();
            format.merge(defaultTypingAttributes());
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
        cursor.endEditBlock();
        refreshController();
    }
    setCurrentCharFormat(defaultTypingAttributes());
}

void FeedbackTextView::insertImages(const QList<QByteArray> &images) {
    if (images.isEmpty())
        return;
    const int existing = int(embeddedImages(*document()).size());
    const int free = maximumImages - existing;
    FeedbackDocument batch;
    QTextCursor cursor(&batch);
    int inBatch = 0;
    int rejected = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(std::max(free, 0), images.size()); ++i) {
        const auto normalized = normalizedImage(images.at(i));
        if (!normalized) {
            ++rejected;
            continue;
        }
        if (inBatch > 0)
            cursor.insertText(QStringLiteral("\n"), defaultTypingAttributes());
        const ImageAttachment attachment = makeImageAttachment(normalized->data, normalized->fileExtension,
                                                               existing + inBatch + 1, std::nullopt,
                                                               std::min(largestNewImageWidth, availableImageWidth()));
        insertImage(cursor, attachment, defaultTypingAttributes());
        ++inBatch;
    }
    if (free < images.size())
        setMessage(tr("이미지는 최대 5장까지 넣을 수 있습니다."));
    else if (rejected > 0)
        setMessage(tr("이미지 파일만 넣을 수 있습니다."));
    else
        setMessage(std::nullopt);
    if (inBatch > 0)
        replaceSelection(batch);
}

std::optional<std::pair<int, QTextImageFormat>> FeedbackTextView::selectedImage() const {
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    if (cursor.selectionEnd() - start != 1)
        return std::nullopt;
    const auto image = imageAt(*document(), start);
    if (!image)
        return std::nullopt;
    return std::make_pair(start, *image);
}

double FeedbackTextView::availableImageWidth() const {
    const double container = std::max(0.0, document()->textWidth());
    const double room = container - 2 * document()->documentMargin();
    return room > 0 ? std::max(std::floor(room), smallestImageWidth) : 520.0;
}

void FeedbackTextView::setSelectedImageWidth(double width) {
    const auto selected = selectedImage();
    if (!selected)
        return;
    const auto attachment = resizedImageAttachment(*document(), selected->second, width, false, availableImageWidth());
    if (!attachment || !canChange())
        return;
    const int position = selected->first;
    const QTextCharFormat attributes = inheritedAttributes(position);
    QTextCursor cursor(document());
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insertImage(cursor, *attachment, attributes);
    cursor.endEditBlock();
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    refreshController();
}

void FeedbackTextView::fitImagesToAvailableWidth() {
    const double available = availableImageWidth();
    const QList<QPair<int, QTextImageFormat>> images = imagesOf(*document());
    QTextCursor cursor(document());
    bool changed = false;
    for (auto it = images.crbegin(); it != images.crend(); ++it) {
        if (available >= imageWidth(it->second).value_or(0))
            continue;
        const auto attachment = resizedImageAttachment(*document(), it->second, available, false, available);
        if (!attachment)
            continue;
        if (!changed)
            cursor.beginEditBlock();
        changed = true;
        const QTextCharFormat attributes = inheritedAttributes(it->first);
        cursor.setPosition(it->first);
        cursor.setPosition(it->first + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        insertImage(cursor, *attachment, attributes);
    }
    // One edit, so the owner hears of it once.
    if (changed)
        cursor.endEditBlock();
    refreshController();
}

bool FeedbackTextView::insertFromPasteboard(const QMimeData *source) {
    QStringList files;
    for (const QUrl &url : source->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    if (!files.isEmpty()) {
        const QMimeDatabase types;
        QList<QByteArray> images;
        int imageFiles = 0;
        for (const QString &path : std::as_const(files)) {
            const QFileInfo info(path);
            if (!info.isFile() || !types.mimeTypeForFile(info).name().startsWith(QLatin1String("image/")))
                continue;
            ++imageFiles;
            if (const std::optional<QByteArray> bytes = readImageFile(path))
                images << *bytes;
        }
        if (imageFiles < files.size())
            setMessage(tr("이미지 파일만 넣을 수 있습니다."));
        insertImages(images);
        return true;
    }

    const bool hasRichOrPlainText = source->hasText() || source->hasFormat(QStringLiteral("text/rtf")) ||
                                    source->hasFormat(QStringLiteral("application/rtf"));
    if (!hasRichOrPlainText) {
        QByteArray data = source->data(QStringLiteral("image/png"));
        if (data.isEmpty())
            data = source->data(QStringLiteral("image/tiff"));
        if (data.isEmpty() && source->hasImage()) {
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            qvariant_cast<QImage>(source->imageData()).save(&buffer, "PNG");
        }
        if (!data.isEmpty()) {
            insertImages({data});
            return true;
        }
    }

    QString html;
    if (source->hasHtml())
        html = source->html();
    else if (source->hasFormat(QStringLiteral("application/x-qrichtext")))
        html = QString::fromUtf8(source->data(QStringLiteral("application/x-qrichtext")));
    // A page of markup far past what a body holds is read as its plain text, which is cut to fit.
    if (html.isEmpty() || html.size() > 4 * FieldLength::page)
        return false;
    FeedbackDocument pasted;
    pasted.setHtml(html);
    // An image this editor holds itself (copied from its own text) comes along; any other
    // name in the HTML reads as nothing, unless it carries its own bytes ("data:").
    for (const auto &[position, image] : imagesOf(pasted)) {
        Q_UNUSED(position);
        if (const auto bytes = imageBytes(*document(), image.name()); bytes && !image.name().startsWith(QLatin1String("data:")))
            pasted.addResource(QTextDocument::ImageResource, QUrl(image.name()), *bytes);
    }
    insertRichText(pasted);
    return true;
}

void FeedbackTextView::insertRichText(const QTextDocument &pasted) {
    const int existing = int(embeddedImages(*document()).size());
    FeedbackDocument result;
    QTextCursor cursor(&result);
    int added = 0;
    bool overLimit = false;
    // The text as a text box takes a paste: runs of marks cut, no more than the body holds.
    qsizetype room = VeskTextBox::roomAt(textCursor(), FieldLength::page);
    const QTextCharFormat body = defaultTypingAttributes();
    for (QTextBlock block = pasted.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat() && fragment.text().contains(QChar::ObjectReplacementCharacter)) {
                const QTextImageFormat image = format.toImageFormat();
                for (int i = 0; i < int(fragment.text().count(QChar::ObjectReplacementCharacter)); ++i) {
                    const auto bytes = imageBytes(pasted, image.name());
                    const auto normalized = bytes ? normalizedImage(*bytes) : std::nullopt;
                    if (!normalized)
                        continue;
                    if (existing + added > maximumImages - 1) {
                        overLimit = true;
                        continue;
                    }
                    ++added;
                    insertImage(cursor,
                                makeImageAttachment(normalized->data, normalized->fileExtension, existing + added, std::nullopt,
                                                    availableImageWidth(), imageWidth(image)),
                                body);
                }
                continue;
            }
            QTextCharFormat reduced = body;
            if (isBold(format))
                reduced.setFontWeight(QFont::Bold);
            if (format.fontItalic())
                reduced.setFontItalic(true);
            if (format.fontUnderline())
                reduced.setFontUnderline(true);
            if (format.fontStrikeOut())
                reduced.setFontStrikeOut(true);
            if (!format.anchorHref().isEmpty()) {
                reduced.setAnchor(true);
                reduced.setAnchorHref(format.anchorHref());
            }
            QString text = fragment.text();
            text.remove(QChar::ObjectReplacementCharacter);
            text = VeskTextBox::fitted(text, room);
            room -= text.size();
            cursor.insertText(text, reduced);
        }
        if (block.next().isValid() && room > 0) {
            cursor.insertText(QStringLiteral("\n"), body);
            --room;
        }
    }
    if (overLimit)
        setMessage(tr("이미지는 최대 5장까지 넣을 수 있습니다."));
    else
        setMessage(std::nullopt);
    replaceSelection(result);
}

bool FeedbackTextView::canInsertFromMimeData(const QMimeData *source) const {
    return source->hasUrls() || source->hasImage() || source->hasHtml() || source->hasText() ||
           QTextEdit::canInsertFromMimeData(source);
}

void FeedbackTextView::insertFromMimeData(const QMimeData *source) {
    if (m_handlingOwnDrag) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    if (insertFromPasteboard(source) || !source->hasText() || !canChange())
        return;
    // Only the plain text: the standard reading would also take Markdown, whose image names
    // the layout would then look for on disk.
    QTextCursor cursor = textCursor();
    cursor.insertText(VeskTextBox::fitted(source->text(), VeskTextBox::roomAt(cursor, FieldLength::page)));
    setTextCursor(cursor);
}

void FeedbackTextView::keyPressEvent(QKeyEvent *event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_B: toggleFontTrait(Trait::bold); event->accept(); return;
        case Qt::Key_I: toggleFontTrait(Trait::italic); event->accept(); return;
        case Qt::Key_U: toggleStyle(Style::underline); event->accept(); return;
        default: break;
        }
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        const QTextBlock block = document()->findBlock(textCursor().selectionStart());
        const QString line = block.text();
        const int marker = markerLength(line);
        if (marker > 0 && canChange()) {
            if (line.size() == marker) {
                // Return on an empty item ends the list: the marker goes, no new line comes.
                QTextCursor cursor(document());
                cursor.setPosition(block.position());
                cursor.setPosition(block.position() + marker, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
                setTextCursor(cursor);
                event->accept();
                return;
            }
            QString next = bullet;
            if (!line.startsWith(bullet)) {
                bool ok = false;
                const qint64 number = line.left(line.indexOf(QLatin1Char('.'))).toLongLong(&ok, 10);
                next = ok ? QStringLiteral("%1. ").arg(number + 1) : QString();
            }
            QTextEdit::keyPressEvent(event);
            if (!next.isEmpty()) {
                QTextCursor cursor = textCursor();
                cursor.insertText(next, defaultTypingAttributes());
                setTextCursor(cursor);
            }
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

std::optional<int> FeedbackTextView::imageIndex(const QPoint &viewportPoint) const {
    if (document()->isEmpty())
        return std::nullopt;
    const QPointF documentPoint = viewportPoint + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int hit = document()->documentLayout()->hitTest(documentPoint, Qt::FuzzyHit);
    // The hit is the nearest place between two characters: the image may be on either side.
    for (int candidate : {hit, hit - 1}) {
        if (candidate < 0 || candidate >= document()->characterCount() - 1)
            continue;
        const auto image = imageAt(*document(), candidate);
        if (!image)
            continue;
        QTextCursor at(document());
        at.setPosition(candidate);
        const QRect caret = cursorRect(at);
        const double width = imageWidth(*image).value_or(0);
        const QRectF box(caret.left(), caret.top(), width, caret.height());
        if (box.contains(viewportPoint))
            return candidate;
    }
    return std::nullopt;
}

void FeedbackTextView::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier) {
        if (const auto index = imageIndex(event->position().toPoint())) {
            setFocus(Qt::MouseFocusReason);
            QTextCursor cursor(document());
            cursor.setPosition(*index);
            cursor.setPosition(*index + 1, QTextCursor::KeepAnchor);
            setTextCursor(cursor);
            m_pressedImage = index;
            m_pressPoint = event->position().toPoint();
            event->accept();
            return;
        }
    }
    QTextEdit::mousePressEvent(event);
}

void FeedbackTextView::mouseMoveEvent(QMouseEvent *event) {
    if (m_pressedImage) {
        const QPointF moved = event->position() - m_pressPoint;
        // Up to 3 points is still a click: the image only stays selected.
        if ((event->buttons() & Qt::LeftButton) && std::hypot(moved.x(), moved.y()) > 3) {
            const int index = *m_pressedImage;
            m_pressedImage.reset();
            beginImageDrag(index);
        }
        event->accept();
        return;
    }
    QTextEdit::mouseMoveEvent(event);
}

void FeedbackTextView::mouseReleaseEvent(QMouseEvent *event) {
    if (m_pressedImage) {
        m_pressedImage.reset();
        event->accept();
        return;
    }
    QTextEdit::mouseReleaseEvent(event);
}

QPixmap FeedbackTextView::dragPreview(const QPixmap &picture, double maxSide, double alpha) {
    if (picture.width() <= 0 || picture.height() <= 0)
        return picture;
    const double scale = std::min(1.0, maxSide / std::max(picture.width(), picture.height()));
    const QSize size(int(std::round(picture.width() * scale)), int(std::round(picture.height() * scale)));
    QPixmap preview(size);
    preview.fill(Qt::transparent);
    QPainter painter(&preview);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(alpha);
    painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
    painter.setOpacity(1);
    painter.setPen(QPen(VeskPalette::resolve(VeskColor::accent, 0.8), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    return preview;
}

void FeedbackTextView::beginImageDrag(int index) {
    const auto image = imageAt(*document(), index);
    if (!image)
        return;
    const QTextCharFormat format = *image;
    auto *data = new QMimeData;
    data->setData(imageMoveType(), QByteArray::number(index));
    // Dropped onto another program the image arrives as the mail would carry it.
    FeedbackDocument single;
    QTextCursor cursor(&single);
    if (const auto bytes = imageBytes(*document(), format.toImageFormat().name())) {
        single.addResource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()), *bytes);
        cursor.insertImage(format.toImageFormat());
        data->setHtml(FeedbackMail::html(FeedbackRichText(single)));
    }
    QPixmap picture;
    if (const auto bytes = imageBytes(*document(), format.toImageFormat().name())) {
        if (const std::optional<QImage> image = BoundedImageReader(*bytes, decodeAllocationLimitMB).read())
            picture = QPixmap::fromImage(*image);
    }
    const QPixmap preview = dragPreview(picture, 160, 0.55);
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    if (!preview.isNull()) {
        drag->setPixmap(preview);
        drag->setHotSpot(QPoint(preview.width() / 2, preview.height() / 2));
    }
    m_movingImage = index;
    // Inside the editor the image only moves; elsewhere it is copied and stays here.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    m_movingImage.reset();
    setDropCaretIndex(std::nullopt);
}

bool FeedbackTextView::isOwnImageMove(const QMimeData *data) const {
    return m_movingImage.has_value() && data && data->hasFormat(imageMoveType());
}

QRect FeedbackTextView::dropCaretRect(int index) const {
    QTextCursor cursor(document());
    cursor.setPosition(std::clamp(index, 0, document()->characterCount() - 1));
    const QRect caret = cursorRect(cursor);
    // One body line high at the bottom of the line, even on a line an image makes tall.
    const int lineHeight = int(std::ceil(QFontMetricsF(VeskFont::scaled(13)).height()));
    const int height = std::min(lineHeight, caret.height());
    return QRect(caret.left() - 1, caret.bottom() + 1 - height, 2, height);
}

void FeedbackTextView::setDropCaretIndex(std::optional<int> index) {
    if (m_dropCaretIndex == index)
        return;
    if (m_dropCaretIndex)
        viewport()->update(dropCaretRect(*m_dropCaretIndex).adjusted(-2, -2, 2, 2));
    m_dropCaretIndex = index;
    if (m_dropCaretIndex)
        viewport()->update(dropCaretRect(*m_dropCaretIndex).adjusted(-2, -2, 2, 2));
}

void FeedbackTextView::dragEnterEvent(QDragEnterEvent *event) {
    if (isOwnImageMove(event->mimeData())) {
        setDropCaretIndex(cursorForPosition(event->position().toPoint()).position());
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    QTextEdit::dragEnterEvent(event);
}

void FeedbackTextView::dragMoveEvent(QDragMoveEvent *event) {
    if (isOwnImageMove(event->mimeData())) {
        setDropCaretIndex(cursorForPosition(event->position().toPoint()).position());
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    QTextEdit::dragMoveEvent(event);
}

void FeedbackTextView::dragLeaveEvent(QDragLeaveEvent *event) {
    setDropCaretIndex(std::nullopt);
    QTextEdit::dragLeaveEvent(event);
}

void FeedbackTextView::dropEvent(QDropEvent *event) {
    const QMimeData *data = event->mimeData();
    if (isOwnImageMove(data)) {
        const int position = *m_movingImage;
        m_movingImage.reset();
        setDropCaretIndex(std::nullopt);
        moveImage(position, cursorForPosition(event->position().toPoint()).position());
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    if (event->source() == this || event->source() == viewport()) {
        // Text dragged inside the editor moves as the standard editor moves it.
        m_handlingOwnDrag = true;
        QTextEdit::dropEvent(event);
        m_handlingOwnDrag = false;
        return;
    }
    const bool filesOrImages = data->hasUrls() || data->hasFormat(QStringLiteral("image/png")) ||
                               data->hasFormat(QStringLiteral("image/tiff"));
    if (filesOrImages) {
        QTextCursor at = cursorForPosition(event->position().toPoint());
        setTextCursor(at);
        setFocus(Qt::OtherFocusReason);
        if (insertFromPasteboard(data)) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
            return;
        }
    }
    QTextEdit::dropEvent(event);
}

void FeedbackTextView::moveImage(int position, int target) {
    if (target == position || target == position + 1)
        return;
    const auto image = imageAt(*document(), position);
    if (!image)
        return;
    const QTextCharFormat format = *image;
    if (position < target)
        target -= 1;
    QTextCursor cursor(document());
    // One undo step puts the image back where it was.
    cursor.beginEditBlock();
    if (canChange()) {
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (canChange()) {
        cursor.setPosition(target);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }
    cursor.endEditBlock();
    cursor.setPosition(target);
    cursor.setPosition(target + 1, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void FeedbackTextView::paintEvent(QPaintEvent *event) {
    QTextEdit::paintEvent(event);
    if (!m_dropCaretIndex)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VeskPalette::accent());
    painter.drawRoundedRect(dropCaretRect(*m_dropCaretIndex), 1, 1);
}
