#pragma once

#include "testflight/TFRecords.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QCheckBox;
class QLineEdit;
class QVBoxLayout;
class TFExternalTesterForm;
class TFGroupTesters;
class TFInternalTesterPicker;
class TFPendingDot;
class TestFlightController;
class VeskButtonBase;
class VeskDialog;
class VeskLabel;

// Everything about one beta group: name and kind, the builds it receives, its settings, its
// testers, and on the right the way to add testers (account users for an internal group; the
// public link and e-mail invitations for an external one). Settings and tester changes go into
// the draft and show a pending dot; deleting the group acts at once.
class TFGroupDetail : public QWidget {
    Q_OBJECT
public:
    TFGroupDetail(TestFlightController &controller, const TFGroup &group, QWidget *parent = nullptr);

    const TFGroup &group() const { return m_group; }
    // The same group as the controller now has it, with the draft applied.
    void setGroup(const TFGroup &group);

    // The limit drafted when "인원 제한" is switched: the typed one (a decimal integer with an
    // optional sign, TextRules::strictInteger), else the group's own when above 100, else 100;
    // then kept within 1...10000.
    static qint64 limitForToggle(const QString &text, qint64 groupLimit);
    // The limit drafted when the field is submitted: the typed one, else 100, kept within 1...10000.
    static qint64 limitForSubmit(const QString &text);

    // The words before and after the limit's field, one phrase per language around the count the
    // field holds ("[100]명", "[100] testers"): either may be empty.
    struct LimitWords {
        QString before;
        QString after;
        bool operator==(const LimitWords &) const = default;
    };
    static LimitWords limitWords(qint64 count);

    // Whether "열기" hands the link to the browser: only web addresses, since the link comes from
    // outside and another scheme would open whatever program claims it.
    static bool opensInBrowser(const QString &link);

    // What the tests look at.
    QWidget *headerCard() const { return m_header; }
    VeskButtonBase *renameButton() const { return m_rename; }
    VeskButtonBase *deleteButton() const { return m_delete; }
    QCheckBox *autoDistributeBox() const { return m_autoDistribute; }
    QWidget *linkCard() const { return m_linkCard; }
    QCheckBox *linkSwitch() const { return m_linkSwitch; }
    QCheckBox *limitBox() const { return m_limitBox; }
    QLineEdit *limitField() const { return m_limitField; }
    TFGroupTesters *testersCard() const { return m_testers; }
    TFInternalTesterPicker *picker() const { return m_picker; }
    TFExternalTesterForm *testerForm() const { return m_form; }
    // The build titles of the chips shown, and the text after them ("+1", "없음" or empty).
    QStringList chipTitles() const { return m_chipTitles; }
    QString chipOverflow() const { return m_chipOverflow; }
    // Whether a field's pending dot shows now.
    bool showsNameDot() const;
    bool showsLinkDot() const;
    bool showsLimitDot() const;
    bool showsAutoDistributeDot() const;
    VeskDialog *openRenameDialog();
    VeskDialog *openDeleteDialog();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void rebuildHeader();
    void arrangeNameRow();
    void rebuildLinkContent();
    QList<TFBuild> groupBuilds() const;
    bool drafted(int field) const;

    TestFlightController &m_controller;
    TFGroup m_group;
    QString m_renameText;
    QString m_testerSearch;
    QString m_limitText;
    bool m_limitSeeded = false;

    QWidget *m_header = nullptr;
    QVBoxLayout *m_headerRows = nullptr;
    QWidget *m_headerContent = nullptr;
    QPointer<QBoxLayout> m_nameRow;
    QPointer<QBoxLayout> m_nameLead;
    QPointer<QBoxLayout> m_nameActions;
    QString m_headerSignature;
    VeskButtonBase *m_rename = nullptr;
    VeskButtonBase *m_delete = nullptr;
    QCheckBox *m_autoDistribute = nullptr;
    QStringList m_chipTitles;
    QString m_chipOverflow;
    TFPendingDot *m_nameDot = nullptr;
    TFPendingDot *m_autoDistributeDot = nullptr;

    QWidget *m_linkCard = nullptr;
    TFPendingDot *m_linkDot = nullptr;
    QCheckBox *m_linkSwitch = nullptr;
    QVBoxLayout *m_linkHolder = nullptr;
    QWidget *m_linkContent = nullptr;
    QString m_linkSignature;
    QCheckBox *m_limitBox = nullptr;
    QLineEdit *m_limitField = nullptr;
    TFPendingDot *m_limitDot = nullptr;

    TFGroupTesters *m_testers = nullptr;
    TFInternalTesterPicker *m_picker = nullptr;
    TFExternalTesterForm *m_form = nullptr;
};
