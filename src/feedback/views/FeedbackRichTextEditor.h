#pragma once

#include "feedback/FeedbackRichText.h"

#include <QWidget>

#include <functional>
#include <memory>

class FeedbackEditorController;
class FeedbackTextView;

// The feedback body editor as the window places it: a text view loaded once with the starting
// body, linked with the editor controller, and reporting every edit with the whole text. To show
// another body the window makes a new editor; a later starting body never reaches this one.
class FeedbackRichTextEditor : public QWidget {
    Q_OBJECT
public:
    using OnChange = std::function<void(const FeedbackRichText &)>;

    FeedbackRichTextEditor(const FeedbackRichText &initialText, FeedbackEditorController &controller, OnChange onChange,
                           QWidget *parent = nullptr);

    FeedbackTextView *textView() const { return m_view; }
    // Edits are reported to the newest handler.
    void setOnChange(OnChange onChange) { m_onChange = std::move(onChange); }

    // A copy of text whose images are made anew from their bytes at the width their names carry
    // (at most 2000 points).
    static std::unique_ptr<FeedbackDocument> rebuildingImages(const FeedbackRichText &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FeedbackTextView *m_view;
    FeedbackEditorController &m_controller;
    OnChange m_onChange;
    bool m_fitted = false;
};
