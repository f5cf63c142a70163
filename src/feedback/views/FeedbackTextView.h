#pragma once

#include <QPointer>
#include <QTextEdit>
#include <QTextImageFormat>

#include <optional>

class FeedbackDocument;
class FeedbackEditorController;

// The editable rich text of the feedback body. Besides the standard editor it takes Ctrl+B, I
// and U; pastes and drops image files, image data and rich text, reduced to the body style and
// at most five images; selects an image with a click and moves it by dragging; and continues
// bullet and numbered lists on Return. Its text lives in a document that loads nothing itself.
class FeedbackTextView : public QTextEdit {
    Q_OBJECT
public:
    enum class Trait { bold, italic };
    enum class Style { underline, strikeThrough };

    explicit FeedbackTextView(QWidget *parent = nullptr);

    void setController(FeedbackEditorController *controller) { m_controller = controller; }
    FeedbackEditorController *controller() const { return m_controller; }
    FeedbackDocument *feedbackDocument() const;

    // The body style: the system font at 13 × the text scale in the theme's text colour (the
    // colour comes from the view's palette, so it follows light and dark).
    static QTextCharFormat defaultTypingAttributes();

    // Replaces the selection with source after the change check; the caret goes after it and
    // typing continues in the body style.
    void replaceSelection(const QTextDocument &source);
    // The attributes at index without the image parts (none at or past the end).
    QTextCharFormat inheritedAttributes(int index) const;

    // Editing commands of the toolbar, the shortcuts and the paste handling.
    void toggleFontTrait(Trait trait);
    void toggleStyle(Style style);
    void toggleList(bool numbered);
    void clearFormatting();
    void insertImages(const QList<QByteArray> &images);
    void setSelectedImageWidth(double width);
    // The image that is the whole selection: its position and format.
    std::optional<std::pair<int, QTextImageFormat>> selectedImage() const;
    double availableImageWidth() const;
    void fitImagesToAvailableWidth();
    static bool linesAreListItems(const QStringList &lines, bool numbered);

    // Paste and drop.
    bool insertFromPasteboard(const QMimeData *source);
    void insertRichText(const QTextDocument &pasted);
    void moveImage(int position, int target);
    std::optional<int> imageIndex(const QPoint &viewportPoint) const;
    QRect dropCaretRect(int index) const;
    std::optional<int> dropCaretIndex() const { return m_dropCaretIndex; }
    std::optional<int> movingImagePosition() const { return m_movingImage; }
    static QPixmap dragPreview(const QPixmap &picture, double maxSide, double alpha);

    // The private drag type with which an image moves inside its own text.
    static QString imageMoveType();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool canChange() const { return !isReadOnly(); }
    void refreshController();
    void setMessage(const std::optional<QString> &message);
    bool isOwnImageMove(const QMimeData *data) const;
    void setDropCaretIndex(std::optional<int> index);
    void beginImageDrag(int index);
    bool continueList();

    QPointer<FeedbackEditorController> m_controller;
    bool m_handlingOwnDrag = false;
    std::optional<int> m_movingImage;
    std::optional<int> m_dropCaretIndex;
    std::optional<int> m_pressedImage;
    QPoint m_pressPoint;
};
