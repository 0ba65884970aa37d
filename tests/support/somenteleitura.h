#pragma once
// A folder this process may read but not write, as for an account with read-only rights on it: its
// write permissions taken away, or, for root (whom permissions do not stop), a read-only bind mount
// where the machine allows one. ok() tells whether the folder really refuses a write.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

class SomenteLeitura {
public:
    explicit SomenteLeitura(const QString &folder) : folder_(folder) {
        setWritable(false);
        if (refusesWrite()) {
            how_ = How::Permissions;
            return;
        }
        setWritable(true);
        if (QProcess::execute("mount", {"--bind", folder_, folder_}) != 0)
            return;
        how_ = How::Mount;
        if (QProcess::execute("mount", {"-o", "remount,bind,ro", folder_, folder_}) != 0 || !refusesWrite())
            undo();
    }
    ~SomenteLeitura() { undo(); }
    SomenteLeitura(const SomenteLeitura &) = delete;
    SomenteLeitura &operator=(const SomenteLeitura &) = delete;

    bool ok() const { return how_ != How::None; }

private:
    enum class How { None, Permissions, Mount };
    void undo() {
        if (how_ == How::Mount)
            QProcess::execute("umount", {folder_});
        else if (how_ == How::Permissions)
            setWritable(true);
        how_ = How::None;
    }
    void setWritable(bool writable) {
        const QDir dir(folder_);
        for (const QString &f : dir.entryList(QDir::Files))
            QFile::setPermissions(dir.filePath(f),
                                  writable ? QFile::permissions(dir.filePath(f)) | QFile::WriteOwner
                                           : QFile::permissions(dir.filePath(f)) &
                                                 ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup |
                                                   QFile::WriteOther));
        const auto p = QFile::permissions(folder_);
        QFile::setPermissions(folder_, writable ? p | QFile::WriteOwner
                                                : p & ~(QFile::WriteOwner | QFile::WriteUser |
                                                        QFile::WriteGroup | QFile::WriteOther));
    }
    bool refusesWrite() const {
        QFile probe(QDir(folder_).filePath(QStringLiteral(".prova-de-escrita")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            return false;
        }
        return true;
    }

    QString folder_;
    How how_ = How::None;
};
