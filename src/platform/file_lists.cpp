/*
 * Fills three file-system controls from the disk. DriveListBox offers the root and the home folder
 * and chooses the longest of them that holds a folder. DirListBox rebuilds its whole list from
 * path_ whenever the folder changes and keeps each entry's absolute folder in Path_Role, so that
 * opening an entry can move there. FileListBox lists the plain files that match its
 * semicolon-separated patterns. Every fill runs with signals blocked, so only the signals
 * connected afterwards run Change or Click.
 */
#include "platform/file_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

namespace zepha {

namespace {

// Each folder entry keeps its absolute path here, apart from its indented label.
constexpr int Path_Role = Qt::UserRole;

QString absoluteFolder(const QString& folder) {
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// The drive must be followed by a slash: "/home/u" holds "/home/u/x" but not "/home/ux". The root
// "/" holds every folder.
bool holds(const QString& drive, const QString& folder) {
    return folder == drive || drive == QLatin1String("/") ||
           folder.startsWith(drive + QLatin1Char('/'));
}

} // namespace

DriveListBox::DriveListBox(const QString& name, QWidget* parent)
    : Control<QComboBox>(name, parent) {
    // Adding the items and choosing the start drive run no Change, and Change is connected only
    // after that.
    const QSignalBlocker blocker(this);
    addItem(QDir::rootPath());
    const QString home = absoluteFolder(QDir::homePath());
    if (home != QDir::rootPath())
        addItem(home);
    setCurrentIndex(driveOf(QDir::currentPath()));
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (Change)
            Change();
    });
}

QString DriveListBox::Drive() const {
    return currentText();
}

void DriveListBox::setDrive(const QString& folder) {
    setCurrentIndex(driveOf(absoluteFolder(folder)));
}

// Index 0 is the root and wins when nothing longer holds the folder: with items "/" and "/home/u",
// "/home/u/docs" gives 1 and "/tmp" gives 0.
int DriveListBox::driveOf(const QString& folder) const {
    // The longest drive folder that holds it; the root holds everything.
    int best = 0;
    for (int i = 1; i < count(); ++i)
        if (holds(itemText(i), folder) && itemText(i).size() > itemText(best).size())
            best = i;
    return best;
}

DirListBox::DirListBox(const QString& name, QWidget* parent)
    : Control<QListWidget>(name, parent), path_(absoluteFolder(QDir::currentPath())) {
    fill();
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setPath(item->data(Path_Role).toString()); });
}

void DirListBox::setPath(const QString& folder) {
    // The folder is cleaned to an absolute path first, so reaching the same folder by another
    // spelling runs no Change.
    const QString path = absoluteFolder(folder);
    if (path == path_ || !QDir(path).exists())
        return;
    path_ = path;
    fill();
    if (Change)
        Change();
}

void DirListBox::fill() {
    const QSignalBlocker blocker(this);
    clear();
    // The way down from the root, one step of indent a level.
    QStringList way;
    QDir d(path_);
    // The folder itself is always added; prepending puts the root first. "/home/u" gives "/",
    // "/home" and "/home/u" at indents 0, 2 and 4, and its subfolders at 6.
    do {
        way.prepend(d.absolutePath());
    } while (!d.isRoot() && d.cdUp());
    int depth = 0;
    for (const QString& folder : way) {
        const QString label = folder == QDir::rootPath() ? folder : QDir(folder).dirName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + label, this);
        item->setData(Path_Role, folder);
        ++depth;
    }
    // The current folder, the last step of the way, is the current row.
    setCurrentRow(count() - 1);
    // Qt lists a link to anything that is there as a folder; isDir looks at what it points to.
    const QDir here(path_);
    for (const QFileInfo& sub : here.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!sub.isDir())
            continue;
        auto* item =
            new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub.fileName(), this);
        item->setData(Path_Role, sub.absoluteFilePath());
    }
}

FileListBox::FileListBox(const QString& name, QWidget* parent)
    : Control<QListWidget>(name, parent), path_(absoluteFolder(QDir::currentPath())) {
    fill();
    // A row of -1 means no file is selected and runs nothing.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && Click)
            Click();
    });
}

void FileListBox::setPath(const QString& folder) {
    path_ = absoluteFolder(folder);
    fill();
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    fill();
}

QString FileListBox::List(int i) const {
    const QListWidgetItem* it = item(i);
    return it != nullptr ? it->text() : QString();
}

void FileListBox::setListIndex(int index) {
    if (index < -1 || index >= count())
        return;
    setCurrentRow(index);
}

void FileListBox::fill() {
    const QSignalBlocker blocker(this);
    clear();
    // SkipEmptyParts turns "*.dat;" into the single pattern "*.dat".
    const QStringList patterns = pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Qt lists a link to a device as a file; isFile looks at what a link points to.
    const QFileInfoList found =
        QDir(path_).entryInfoList(patterns, QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (const QFileInfo& f : found)
        if (f.isFile())
            addItem(f.fileName());
    // A fresh fill selects no file and, with signals blocked, runs no Click.
    setCurrentRow(-1);
}

} // namespace zepha
