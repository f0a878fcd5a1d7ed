// Tenqwebfileform: the import of web answers ("Import data"). The filling-in window's web mode
// opens it with the survey's stored site address; on OK it reads the answers from the site or
// from a local copy of the answers file into the survey's data set (stats/survey/webanswers.h)
// and closes, or stays open when the source could not be read.
#pragma once

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace widgets {
class tfilenameedit;
}

namespace stats {

class tenquete;

class Tenqwebfileform : public QDialog {
    Q_OBJECT
public:
    // Frees itself when it closes.
    explicit Tenqwebfileform(QWidget* parent = nullptr);
    ~Tenqwebfileform() override;

    // What the caller sets before showing it: the survey (not owned) and the address field
    // (model text).
    void SetSurvey(tenquete* survey) { survey_ = survey; }
    void SetWebAddress(const std::string& address);

    // The import; closes with OK when something was read.
    void OKClick();

    // ---- controls (objectName = the member's name)
    QLabel* HeadingLabel = nullptr;
    QRadioButton* LocalRadio = nullptr;  // "Local file"
    QRadioButton* WebRadio = nullptr;    // "File on web"
    QLabel* WebsiteLabel = nullptr;      // "Name website"
    QLineEdit* WebsiteEdit = nullptr;
    QLabel* FileLabel = nullptr;         // "Name file"
    widgets::tfilenameedit* FileEdit = nullptr;
    QCheckBox* DeleteCheck = nullptr;    // "Delete old data"
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    tenquete* survey_ = nullptr;
    void SourceChanged();
};

// Opens the dialog modally for the current survey; true when it closed with OK.
bool RunWebImportDialog(QWidget* parent);

}  // namespace stats
