#pragma once

#include "platform/ResultGuard.h"
#include "testflight/TFRecords.h"
#include "testflight/views/TFCommonViews.h"

#include <QWidget>

class QLineEdit;
class TestFlightController;
class VeskButtonBase;

// Adds testers to a group by e-mail, one typed in or many from a CSV file. Nothing is sent from
// here: each one waits in the draft as a pending invitation until the draft is applied.
class TFExternalTesterFields : public QWidget {
    Q_OBJECT
public:
    TFExternalTesterFields(TestFlightController &controller, TFGroup group, QWidget *parent = nullptr);

    // The group with its drafted name, so pending invitations carry the name shown.
    void setGroup(const TFGroup &group) { m_group = group; }
    QLineEdit *emailField() const { return m_email; }
    QLineEdit *firstNameField() const { return m_firstName; }
    QLineEdit *lastNameField() const { return m_lastName; }
    VeskButtonBase *addButton() const { return m_add; }
    VeskButtonBase *importButton() const { return m_import; }
    // Reads a tester list off the GUI thread and drafts it for the group and app it was picked
    // for: a file that is not UTF-8 text is left alone without a word; one that is no regular
    // file or larger than a list can be is refused, saying so. importEnded follows either way.
    void importFile(const QString &path);

signals:
    void importEnded();

private:
    void add();
    void chooseFile();
    void refresh();

    TestFlightController &m_controller;
    TFGroup m_group;
    QLineEdit *m_email;
    QLineEdit *m_firstName;
    QLineEdit *m_lastName;
    VeskButtonBase *m_import;
    VeskButtonBase *m_add;
    Generation m_importGeneration;
};

// The card "테스터 추가" of an external group around the fields.
class TFExternalTesterForm : public TFCard {
    Q_OBJECT
public:
    TFExternalTesterForm(TestFlightController &controller, const TFGroup &group, QWidget *parent = nullptr);
    TFExternalTesterFields *fields() const { return m_fields; }

private:
    TFExternalTesterFields *m_fields;
};
