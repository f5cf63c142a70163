#pragma once

#include "testflight/TFRecords.h"
#include "ui/VeskDialog.h"
#include "ui/VeskPrimitives.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QStackedLayout;
class QVBoxLayout;
class TestFlightController;
class VeskLabel;

// One screenshot of a feedback item, fetched when shown: the loading indicator, then the picture
// fitted into the column (at most 640 high) or the text that it could not be had.
class TFFeedbackPicture : public QWidget {
    Q_OBJECT
public:
    enum class State { loading, loaded, failed };
    explicit TFFeedbackPicture(QWidget *parent = nullptr);
    State state() const { return m_state; }
    const QImage &image() const { return m_image; }
    void showImage(const QImage &image);
    void showFailure();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The height shown at a width: the fitted picture (at most 640), else at least 200.
    int heightFor(int width) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The indicator in the middle, the failure's text inside the picture's inset.
    void place();

    State m_state = State::loading;
    QImage m_image;
    QWidget *m_indicator = nullptr;
    VeskLabel *m_failure = nullptr;
};

// The current feedback item of the TestFlight controller: who sent it, when, from which build and
// device, the comment, and its screenshots or crash log, each of which can be saved to a file;
// and the item's deletion after a confirmation. Without a current item it asks for one.
class TFFeedbackDetail : public QWidget {
    Q_OBJECT
public:
    explicit TFFeedbackDetail(TestFlightController &controller, QWidget *parent = nullptr);

    // Asks where a file goes, with its suggested name and the one file type allowed; the empty
    // text when the user cancels. Tests hand their own.
    using SaveLocationChooser = std::function<QString(QWidget *parent, const QString &suggestedName, const QString &filter)>;
    void setSaveLocationChooser(SaveLocationChooser chooser) { m_chooseSaveLocation = std::move(chooser); }

    // "feedback-" and the first 8 characters of the id, then "-" and the screenshot's position
    // from 1 and ".png", or ".crash" for the crash log. The id is taken as it is.
    static QString screenshotFileName(const TFFeedback &item, int index);
    static QString crashLogFileName(const TFFeedback &item);

    // Downloads the screenshot and, once it is here, asks where to save it.
    QCoro::Task<void> saveScreenshot(TFFeedback::Image image, int index, TFFeedback item);
    void saveCrashLog(const TFFeedback &item);
    // Asks for a place and writes data there whole; false when cancelled or not written.
    bool saveDataWithPanel(const QByteArray &data, const QString &suggestedName, const QString &filter);
    // Opens the confirmation that deletes the current item.
    void confirmDeletion();

    bool showsPlaceholder() const;
    VeskOutlineButton *deleteButton() const { return m_delete; }
    VeskOutlineButton *crashLogSaveButton() const { return m_saveCrashLog; }
    QList<VeskOutlineButton *> screenshotSaveButtons() const { return m_saveScreenshots; }
    QList<TFFeedbackPicture *> pictures() const { return m_pictures; }
    // The open delete confirmation, if any.
    VeskDialog *confirmation() const { return m_confirmation; }
    // The texts shown for the current item: heading, comment and facts, then the log or pictures.
    QStringList shownTexts() const;

private:
    struct Shown {
        std::optional<TFFeedback> item;
        std::optional<QString> crashLog;
        bool crashLogUnreadable = false;
        QString buildTitle;
        friend bool operator==(const Shown &, const Shown &) = default;
    };
    Shown current() const;
    void refresh();
    void rebuild(const Shown &shown);
    QWidget *buildFacts(const TFFeedback &item, const QString &buildTitle);
    QWidget *buildCrashSection(const TFFeedback &item, const Shown &shown);
    QWidget *buildScreenshotSection(const TFFeedback &item);
    QCoro::Task<void> loadPicture(QPointer<TFFeedbackPicture> picture, TFFeedback::Image image);

    TestFlightController &m_controller;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_contentHolder = nullptr;
    QPointer<QWidget> m_body;
    std::optional<Shown> m_shown;
    QPointer<VeskOutlineButton> m_delete;
    QPointer<VeskOutlineButton> m_saveCrashLog;
    QList<VeskOutlineButton *> m_saveScreenshots;
    QList<TFFeedbackPicture *> m_pictures;
    QStringList m_texts;
    QPointer<VeskDialog> m_confirmation;
    // The shown item's pictures already fetched, by address, so redrawing it (a reload with the
    // same links, say) does not fetch them again.
    QHash<QString, QImage> m_images;
    SaveLocationChooser m_chooseSaveLocation;
};
