#pragma once

#include "platform/ResultGuard.h"
#include "play/PlayStoreModel.h"
#include "play/PlayStoreSetup.h"
#include "playlisting/PlayStoreReleaseParts.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class PlayPackageNameField;
class ServiceAccountPicker;
class QLineEdit;
class QVBoxLayout;
class VeskButtonBase;
class VeskDialog;
class VeskLabel;

// What a setup page shows, which it redraws on: the status line, the app with its key and its
// listing, and the setup guide's own state.
void redrawOnSetupParts(const PlayStoreReleaseParts &parts, QObject *page, const std::function<void()> &refresh);

// "이 앱에서 하기" in a setup step's detail: for the seven steps this program can carry out, the
// connection (package name, reading the app), the contact details, the data-safety CSV, or a jump
// to the section where the step is done. Google Play work goes through the controller, after a
// confirmation for what cannot be undone. Other steps show nothing: has() is false for them.
class PlayStoreSetupInApp : public QWidget {
    Q_OBJECT
public:
    struct DataSafetyFile {
        QString name;
        QString text;
        int lineCount = 0;               // the non-blank lines
        std::optional<QString> problem; // why the text is no data-safety CSV
    };

    // commitPackageName applies a package name the way the window does (asking before it drops
    // unsaved changes).
    // keyGuideExpanded: whether the service-account key guide is unfolded; kept by the section so
    // it outlives this block (none: the guide starts folded and keeps its state to itself).
    PlayStoreSetupInApp(PlayStoreSetup::Step step, const PlayStoreReleaseParts &parts,
                        std::function<void(const QString &)> commitPackageName, bool *keyGuideExpanded = nullptr,
                        QWidget *parent = nullptr);

    static bool has(PlayStoreSetup::Step step);

    const PlayStoreAppDetails &contactForm() const { return m_contactForm; }
    const std::optional<DataSafetyFile> &dataSafetyFile() const { return m_dataSafetyFile; }
    // What "CSV 파일 고르기…" does once the user chose a file: reads it off the GUI thread, then
    // dataSafetyFileRead says whether it became the choice. A file that is not UTF-8 text leaves
    // the earlier choice without a word; one that is no regular file or too large leaves it with
    // a notice saying so.
    void chooseDataSafetyFile(const QString &path);
    const QString &dataSafetyRefusal() const { return m_dataSafetyRefusal; }
    void editContact(const PlayStoreAppDetails &form);

    PlayPackageNameField *packageField() const { return m_packageField; }
    ServiceAccountPicker *keyPicker() const { return m_keyPicker; }
    VeskButtonBase *readButton() const { return m_read; }
    VeskButtonBase *loadContactButton() const { return m_loadContact; }
    VeskButtonBase *saveContactButton() const { return m_saveContact; }
    VeskButtonBase *uploadButton() const { return m_upload; }
    QList<VeskButtonBase *> shortcuts() const { return m_shortcuts; }
    VeskLabel *hint() const { return m_hint; }
    VeskDialog *confirmation() const { return m_confirm; }
    void askContactSave();
    void askDataSafetyUpload();
    void refresh();

signals:
    void dataSafetyFileRead(bool chosen);

private:
    void rebuildBody();
    // The setup notice under the contact or data-safety block, made again when its text changes.
    void refreshNotice();
    // The contact fields show the form, each touched only where its text differs.
    void showContactForm();
    bool connected() const;
    bool busy() const;
    void buildConnection(QVBoxLayout *box);
    void buildContact(QVBoxLayout *box);
    void buildDataSafety(QVBoxLayout *box);
    void buildShortcuts(QVBoxLayout *box);

    PlayStoreSetup::Step m_step;
    PlayStoreReleaseParts m_parts;
    std::function<void(const QString &)> m_commitPackageName;
    bool *m_keyGuideExpanded = nullptr;
    PlayStoreAppDetails m_contactForm;
    std::optional<PlayStoreAppDetails> m_seenDetails;
    std::optional<DataSafetyFile> m_dataSafetyFile;
    QString m_dataSafetyRefusal;
    // Each read file, or refusal, builds the block again; the text itself is never compared.
    int m_dataSafetyRevision = 0;
    Generation m_dataSafetyGeneration;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_box = nullptr;
    // What the body was built for: it is built again when one of these changes.
    QString m_builtFor;
    QPointer<PlayPackageNameField> m_packageField;
    QPointer<ServiceAccountPicker> m_keyPicker;
    QPointer<VeskButtonBase> m_read;
    QPointer<VeskButtonBase> m_loadContact;
    QPointer<VeskButtonBase> m_saveContact;
    QPointer<VeskButtonBase> m_upload;
    QList<VeskButtonBase *> m_shortcuts;
    QPointer<VeskLabel> m_hint;
    QPointer<QWidget> m_contactProblem;
    QPointer<QWidget> m_notice;
    QString m_shownNotice;
    QPointer<VeskDialog> m_confirm;
    QList<QLineEdit *> m_contactFields;
};
