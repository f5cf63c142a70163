#include "feedback/views/FeedbackEditorController.h"

#include "feedback/FeedbackImages.h"
#include "feedback/FeedbackMailFormats.h"
#include "feedback/views/FeedbackTextView.h"

#include <QFileDialog>
#include <QTextDocument>

QString FeedbackEditorController::title(ImageSize size) {
    switch (size) {
    case ImageSize::small: return tr("작게");
    case ImageSize::medium: return tr("보통");
    case ImageSize::large: return tr("크게");
    case ImageSize::fitWidth: return tr("폭 맞춤");
    }
    return {};
}

std::optional<double> FeedbackEditorController::presetWidth(ImageSize size) {
    switch (size) {
    case ImageSize::small: return 160;
    case ImageSize::medium: return 320;
    case ImageSize::large: return 480;
    case ImageSize::fitWidth: return std::nullopt;
    }
    return std::nullopt;
}

double FeedbackEditorController::targetWidth(ImageSize size) const {
    const auto preset = presetWidth(size);
    return preset ? std::min(*preset, m_maxImageWidth) : m_maxImageWidth;
}

void FeedbackEditorController::setMessage(const std::optional<QString> &message) {
    m_message = message;
    emit changed();
}

void FeedbackEditorController::refreshSelectionState() {
    FeedbackTextView *view = m_textView;
    if (!view)
        return;
    const QTextCursor cursor = view->textCursor();
    const QTextDocument &document = *view->document();
    // A selection is read at its first character; a caret reads what typing would write.
    const QTextCharFormat format = cursor.hasSelection() && cursor.selectionStart() < document.characterCount() - 1
                                       ? FeedbackMail::characterFormat(document, cursor.selectionStart())
                                       : view->currentCharFormat();
    m_bold = FeedbackMail::isBold(format);
    m_italic = format.fontItalic();
    m_underlined = format.fontUnderline();
    m_struck = format.fontStrikeOut();
    const auto image = view->selectedImage();
    m_selectedImageWidth = image ? FeedbackMail::imageWidth(image->second) : std::nullopt;
    m_maxImageWidth = view->availableImageWidth();
    emit changed();
}

void FeedbackEditorController::pickImages() {
    QStringList files;
    if (m_picker) {
        files = m_picker();
    } else {
        QStringList patterns;
        // The raster formats the editor decodes; an SVG is never one (it reads the files it names).
        for (const char *extension : {"png", "jpg", "jpeg", "gif", "webp", "heic", "heif", "bmp", "tif", "tiff"})
            patterns << QStringLiteral("*.") + QLatin1String(extension);
        QFileDialog dialog(m_textView ? m_textView->window() : nullptr, tr("넣을 이미지를 고르세요"));
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setNameFilter(tr("이미지 (%1)").arg(patterns.join(QLatin1Char(' '))));
        dialog.setLabelText(QFileDialog::Accept, tr("넣기"));
        if (dialog.exec() == QDialog::Accepted)
            files = dialog.selectedFiles();
    }
    if (!files.isEmpty() && m_textView) {
        QList<QByteArray> images;
        for (const QString &path : std::as_const(files)) {
            if (const std::optional<QByteArray> bytes = FeedbackMail::readImageFile(path))
                images << *bytes;
        }
        m_textView->insertImages(images);
    }
    if (m_textView && m_textView->window())
        m_textView->setFocus(Qt::OtherFocusReason);
}

void FeedbackEditorController::stepImageWidth(double delta) {
    if (!m_selectedImageWidth || !m_textView)
        return;
    m_textView->setSelectedImageWidth(*m_selectedImageWidth + delta);
}
