#pragma once

#include "base/FindingTone.h"
#include "kit/VeskPalette.h"
#include "platform/ResultGuard.h"
#include "ui/VeskTextBox.h"

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class VeskFilledButton;
class VeskLabel;
class VeskLoadingIndicator;
class VeskSurface;

// The pieces both OTA pages are built from.
// A title over a field, an optional note under it. The title wraps rather than being cut; it turns
// semibold in the error colour when the field is flagged or carries a note.
class OTALabeledField : public QWidget {
    Q_OBJECT
public:
    OTALabeledField(const QString &title, QWidget *content, QWidget *parent = nullptr);
    void setFlagged(bool flagged);
    void setNote(const std::optional<QString> &note);
    // A field whose note comes and goes as it is typed in keeps a line for it: what stands below
    // the field (the button to press once it is right) stays where it was.
    void keepNoteRoom();
    bool isFlagged() const { return m_flagged; }
    std::optional<QString> note() const;
    VeskLabel *titleLabel() const { return m_title; }

private:
    void restyle();

    VeskLabel *m_title;
    VeskLabel *m_note;
    bool m_flagged = false;
};

// A single-line field in the kit's chrome, 12 points; an address field switches to the
// fixed-width design once it holds text (its placeholder stays in the normal design).
class OTATextField : public QLineEdit {
    Q_OBJECT
public:
    OTATextField(const QString &placeholder, bool monospacedWhenFilled, QWidget *parent = nullptr);
    // The field in its chrome, ready for a layout.
    QWidget *chrome() const { return m_chrome; }
    // Shows the model's text unless it already does (typing is never interrupted).
    void show(const QString &text);
    bool isMonospaced() const;

private:
    void restyle();

    bool m_monospacedWhenFilled;
    QWidget *m_chrome;
};

// The multi-line change-notes editor: 52 to 90 points high, scrolling inside beyond that.
class OTANotesEditor : public VeskTextBox {
    Q_OBJECT
public:
    explicit OTANotesEditor(QWidget *parent = nullptr);
    QWidget *chrome() const { return m_chrome; }
    void show(const QString &text);
    QSize sizeHint() const override;

private:
    QWidget *m_chrome;
};

// The final address of an uploaded file beside a section title: a kind tag, the address on one
// line cut in the middle (the whole address as its tooltip) and a copy button.
class OTAResolvedURLLabel : public QWidget {
    Q_OBJECT
public:
    OTAResolvedURLLabel(const QString &kind, QWidget *parent = nullptr);
    void setAddress(const QString &address);
    QString address() const { return m_address; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_address;
    VeskLabel *m_text;
    QWidget *m_copy;
};

// A QR image file shown square, pixels kept sharp; the "qrcode" symbol while it loads or when it
// cannot be read. The file is read off the GUI thread, again whenever the path changes.
class QRThumbnail : public QWidget {
    Q_OBJECT
public:
    QRThumbnail(const QString &path, int side, QWidget *parent = nullptr);
    void setPath(const QString &path);
    bool isLoaded() const { return !m_image.isNull(); }
    QSize sizeHint() const override { return {m_side, m_side}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    int m_side;
    QImage m_image;
    bool m_isLoading = false;
    Generation m_reads;
};

// The make row: the reason why nothing can be made yet (or the failed write's notice), and the
// make button with its busy state and Ctrl+Return.
class OTAMakeRow : public QWidget {
    Q_OBJECT
public:
    OTAMakeRow(QString defaultHelp, std::function<void()> make, QWidget *parent = nullptr);
    void refresh(const std::optional<QString> &blockingReason, bool isGenerating, const QString &generateError);
    QAbstractButton *button() const;
    QString messageText() const;

private:
    QString m_defaultHelp;
    QHBoxLayout *m_layout;
    QWidget *m_message = nullptr;
    QString m_messageKey;
    VeskFilledButton *m_button;
    QWidget *m_busy;
};

// What the results column shows after a write.
struct OTAResultContent {
    std::optional<QString> qrPath;
    QString qrCaption;
    QString addressCaption;
    QString address;
    QStringList warnings;
    QString uploadHeading;
    QStringList fileNames;
    std::optional<QString> digestLine;
    bool operator==(const OTAResultContent &) const = default;
};

// The results column: a placeholder before anything was made, then the QR code, the address to
// share with copy and reveal buttons, the warnings and the files to upload.
class OTAResultPanel : public QWidget {
    Q_OBJECT
public:
    OTAResultPanel(std::function<void()> copy, std::function<void()> reveal, QWidget *parent = nullptr);
    void setContent(const std::optional<OTAResultContent> &content);
    const std::optional<OTAResultContent> &content() const { return m_content; }

    // The column's own width, or what its texts and buttons need when that is more.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void rebuild();

    std::function<void()> m_copy;
    std::function<void()> m_reveal;
    std::optional<OTAResultContent> m_content;
    bool m_built = false;
    QVBoxLayout *m_layout;
    VeskSurface *m_surface = nullptr;
};

// The chosen artifact's row in the drop zone: an icon (the app's own when one was read), the file
// name over its folder, and the choose button (filled before a file is chosen, outlined after).
class OTAArtifactRow : public QWidget {
    Q_OBJECT
public:
    struct Texts {
        QString emptyTitle;
        QString emptySubtitle;
        QString chooseFirst;
        QString chooseAnother;
    };
    OTAArtifactRow(Texts texts, int iconWidth, bool wrapTexts, std::function<void()> choose, QWidget *parent = nullptr);
    void refresh(const QString &path, const QString &subtitle, const std::optional<QByteArray> &iconPNG);
    QString title() const;
    QString subtitle() const;
    bool showsFilledButton() const;

private:
    Texts m_texts;
    class OTAArtifactIcon *m_icon;
    VeskLabel *m_title;
    VeskLabel *m_subtitle;
    QAbstractButton *m_filled;
    QAbstractButton *m_outline;
};

// A column of notices that is rebuilt only when their texts change.
class OTANoticeColumn : public QWidget {
    Q_OBJECT
public:
    explicit OTANoticeColumn(int spacing, QWidget *parent = nullptr);
    void setNotices(const QList<QPair<QString, FindingTone>> &notices);
    QStringList texts() const { return m_texts; }

private:
    QVBoxLayout *m_layout;
    QStringList m_texts;
    QList<FindingTone> m_tones;
};

// Fields side by side sharing the row's width, their inputs on one line.
QWidget *makeOTAFieldRow(QWidget *parent, std::initializer_list<QWidget *> fields);
// The small loading animation beside a text, shown while a read runs.
QWidget *makeOTAReadingRow(const QString &text, QWidget *parent);

// The two columns of a page: the form blocks one under another (revealed one after another from
// the top) and the 360-point results column beside them (revealed last).
QWidget *makeOTAColumns(QWidget *parent, const QList<QWidget *> &formBlocks, QWidget *results);

// Binds a settings field or check box to one member of a controller's settings: every edit
// stores the changed settings through the controller at once.
template <typename Controller, typename Config>
void bindOTAConfig(QLineEdit *field, Controller &controller, QString Config::*member) {
    QObject::connect(field, &QLineEdit::textEdited, &controller, [&controller, member](const QString &text) {
        Config config = controller.config();
        config.*member = text;
        controller.setConfig(config);
    });
}
template <typename Controller, typename Config>
void bindOTAConfig(QAbstractButton *box, Controller &controller, bool Config::*member) {
    QObject::connect(box, &QAbstractButton::toggled, &controller, [&controller, member](bool on) {
        Config config = controller.config();
        if (config.*member == on)
            return;
        config.*member = on;
        controller.setConfig(config);
    });
}

// A check box of the options row, 12.5 points.
QCheckBox *makeOTACheckBox(const QString &label, QWidget *parent);

// The folder of a file for display: the home folder shown as "~".
QString otaDisplayFolder(const QString &filePath);

// The frame of both pages: a scrolling column with the header built at once and the two columns
// built when the tab is first shown; the toast at the top.
class OTAPageFrame : public QWidget {
    Q_OBJECT
public:
    OTAPageFrame(const QString &title, const QString &description, std::function<QWidget *(QWidget *)> columns,
                 QWidget *parent = nullptr);
    void setToast(const QString &message);
    QScrollArea *scrollArea() const { return m_scroll; }
    QWidget *columns() const;

private:
    QScrollArea *m_scroll;
    class DeferredContent *m_deferred;
    class ToastOverlay *m_toast;
    QString m_toastMessage;
};
