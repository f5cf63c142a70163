#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class FeedbackTextView;

// The state of the feedback body editor that the formatting toolbar shows: the formatting at the
// selection, the editor's notice, the width of the selected image and the widest an image may be.
// It holds the text view weakly; the view's commands do the editing.
class FeedbackEditorController : public QObject {
    Q_OBJECT
public:
    enum class ImageSize { small, medium, large, fitWidth };
    static QList<ImageSize> allImageSizes() { return {ImageSize::small, ImageSize::medium, ImageSize::large, ImageSize::fitWidth}; }
    static QString title(ImageSize size);
    static std::optional<double> presetWidth(ImageSize size);
    static constexpr double widthStep = 40;

    explicit FeedbackEditorController(QObject *parent = nullptr) : QObject(parent) {}

    FeedbackTextView *textView() const { return m_textView; }
    void setTextView(FeedbackTextView *view) { m_textView = view; }

    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    bool isUnderlined() const { return m_underlined; }
    bool isStruck() const { return m_struck; }
    const std::optional<QString> &message() const { return m_message; }
    void setMessage(const std::optional<QString> &message);
    std::optional<double> selectedImageWidth() const { return m_selectedImageWidth; }
    double maxImageWidth() const { return m_maxImageWidth; }
    // The width a preset gives the selected image now.
    double targetWidth(ImageSize size) const;

    // Reads the selection's state from the text view; every value is set again and observers told.
    void refreshSelectionState();
    // Asks for image files and inserts the readable ones.
    void pickImages();
    void stepImageWidth(double delta);

    // The file chooser (the system's open panel by default); tests give a list instead.
    void setImagePicker(std::function<QStringList()> picker) { m_picker = std::move(picker); }

signals:
    void changed();

private:
    QPointer<FeedbackTextView> m_textView;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underlined = false;
    bool m_struck = false;
    std::optional<QString> m_message;
    std::optional<double> m_selectedImageWidth;
    double m_maxImageWidth = 520;
    std::function<QStringList()> m_picker;
};
