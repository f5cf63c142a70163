#include "feedback/views/FeedbackRichTextEditor.h"

#include "feedback/FeedbackImages.h"
#include "feedback/FeedbackMailFormats.h"
#include "feedback/views/FeedbackEditorController.h"
#include "feedback/views/FeedbackTextView.h"

#include <QEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr double largestLoadedImageWidth = 2000;
}

FeedbackRichTextEditor::FeedbackRichTextEditor(const FeedbackRichText &initialText, FeedbackEditorController &controller,
                                               OnChange onChange, QWidget *parent)
    : QWidget(parent), m_controller(controller), m_onChange(std::move(onChange)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new FeedbackTextView(this);
    m_view->setAccessibleName(tr("본문"));
    layout->addWidget(m_view);
    m_view->setController(&controller);

    // Loading is not an edit: it cannot be undone and is not reported.
    FeedbackDocument *document = m_view->feedbackDocument();
    document->setUndoRedoEnabled(false);
    const std::unique_ptr<FeedbackDocument> loaded = rebuildingImages(initialText);
    QTextCursor cursor(document);
    FeedbackDocument::insert(cursor, *loaded);
    // A stored body has no colours; any it brought gives way to the theme's text colour.
    FeedbackMail::removeColours(*document);
    document->setUndoRedoEnabled(true);
    m_view->moveCursor(QTextCursor::End);
    m_view->setCurrentCharFormat(FeedbackTextView::defaultTypingAttributes());

    connect(m_view, &QTextEdit::textChanged, this, [this] {
        if (m_onChange)
            m_onChange(FeedbackRichText(*m_view->document()));
        m_controller.refreshSelectionState();
    });
    connect(m_view, &QTextEdit::cursorPositionChanged, &m_controller, &FeedbackEditorController::refreshSelectionState);
    connect(m_view, &QTextEdit::selectionChanged, &m_controller, &FeedbackEditorController::refreshSelectionState);
    // Images wider than the room there is are shrunk once the view has its width.
    m_view->installEventFilter(this);

    controller.setTextView(m_view);
    controller.refreshSelectionState();
}

bool FeedbackRichTextEditor::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_view && event->type() == QEvent::Show && !m_fitted) {
        m_fitted = true;
        // The view is the timer's context: nothing runs once it is gone.
        QTimer::singleShot(0, m_view, [view = m_view] { view->fitImagesToAvailableWidth(); });
    }
    return QWidget::eventFilter(watched, event);
}

std::unique_ptr<FeedbackDocument> FeedbackRichTextEditor::rebuildingImages(const FeedbackRichText &text) {
    std::unique_ptr<FeedbackDocument> copy = text.mutableCopy();
    const QList<FeedbackMail::EmbeddedImage> images = FeedbackMail::embeddedImages(*copy);
    QTextCursor cursor(copy.get());
    // From the end, so the replacements never move a position still to visit.
    for (auto it = images.crbegin(); it != images.crend(); ++it) {
        const QTextCharFormat format = FeedbackMail::characterFormat(*copy, it->position);
        const auto rebuilt =
            FeedbackMail::resizedImageAttachment(*copy, format.toImageFormat(), 0, true, largestLoadedImageWidth);
        if (!rebuilt)
            continue;
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        FeedbackMail::insertImage(cursor, *rebuilt, FeedbackMail::attributesWithoutAttachment(format));
    }
    return copy;
}
