#pragma once

#include "platform/control.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringList>

#include <functional>

namespace zepha {

// The drives of this system: the file-system root and the user's home folder. It starts on the
// drive of the current folder: home when the current folder lies in it, else the root.
//
// Change runs when the chosen drive changes, whether the user picked it or code set it.
class DriveListBox : public Control<QComboBox> {
    Q_OBJECT

public:
    explicit DriveListBox(const QString& name, QWidget* parent = nullptr);

    // The chosen drive's folder.
    QString Drive() const;
    // Chooses the drive that holds the folder.
    void setDrive(const QString& folder);

    std::function<void()> Change;

private:
    int driveOf(const QString& folder) const;
};

// A folder and the way to it: its parents from the root down, the folder itself, then its
// subfolders (hidden ones left out; a link to a folder is one, a link to anything else is not).
// Opening an entry (double click or Enter) makes it the folder. It starts on the current folder.
//
// Change runs when the folder changes, whether the user opened another one or code set Path.
class DirListBox : public Control<QListWidget> {
    Q_OBJECT

public:
    explicit DirListBox(const QString& name, QWidget* parent = nullptr);

    QString Path() const { return path_; }
    // A folder that does not exist changes nothing.
    void setPath(const QString& folder);

    std::function<void()> Change;

private:
    void fill();

    QString path_;
};

// The files of a folder whose names match the pattern: one or more wildcard patterns separated
// by ";", matched case by case ("*.dat;*.DAT"). It starts on the current folder with "*.*".
// Only plain files are listed, a link as what it points to: a link to a file is listed, one to a
// device, a pipe, a socket or to nothing is not, nor are such things themselves.
//
// ListIndex is the selected file, -1 for none. Click runs when the selection changes to a file,
// whether the user picked it or code set ListIndex. Setting Path or Pattern fills the list
// again with nothing selected and runs nothing.
class FileListBox : public Control<QListWidget> {
    Q_OBJECT

public:
    explicit FileListBox(const QString& name, QWidget* parent = nullptr);

    QString Path() const { return path_; }
    void setPath(const QString& folder);
    void setPattern(const QString& pattern);

    int ListCount() const { return count(); }
    QString List(int i) const;
    int ListIndex() const { return currentRow(); }
    // An index outside -1 .. ListCount() - 1 changes nothing.
    void setListIndex(int index);
    // The selected file's name, without its folder; empty when none is selected.
    QString FileName() const { return List(ListIndex()); }

    std::function<void()> Click;

private:
    void fill();

    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

} // namespace zepha
