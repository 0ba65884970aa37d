#include "runfiles.h"

#include "base/oserror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

// A file being written, buffered here so that the file itself writes unbuffered: the system's error
// number of the first failed write is then the one kept as the cause.
class CheckedFile final : public QIODevice {
public:
    explicit CheckedFile(const QString &path) : file_(path) {}
    bool openExisting() {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            cause_ = errno;
            return false;
        }
        return open(QIODevice::WriteOnly);
    }
    // Writes what is left and closes; false when anything did not reach the file.
    bool finish() {
        drain();
        file_.close();
        close();
        return !failed_;
    }
    int cause() const { return cause_; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override {
        if (failed_)
            return -1;
        // A large piece (a writer that gathers its own) goes straight to the file, after what waits.
        if (size >= LargePiece)
            return drain() && writeThrough(data, size) ? size : -1;
        buffer_.append(data, size);
        if (buffer_.size() >= BufferSize && !drain())
            return -1;
        return size;
    }

private:
    static constexpr qsizetype BufferSize = 1 << 20;
    static constexpr qsizetype LargePiece = 64 * 1024;
    bool drain() {
        if (failed_ || buffer_.isEmpty())
            return !failed_;
        const bool written = writeThrough(buffer_.constData(), buffer_.size());
        buffer_.resize(0); // keeps its room for the next pieces
        return written;
    }
    bool writeThrough(const char *data, qint64 size) {
        errno = 0;
        if (file_.write(data, size) != size) {
            failed_ = true;
            cause_ = errno;
        }
        return !failed_;
    }
    QFile file_;
    QByteArray buffer_;
    bool failed_ = false;
    int cause_ = 0;
};

int errorNumber(const std::error_code &e) {
    return e.default_error_condition().value();
}

} // namespace

RunFiles::RunFiles(const QString &folder) : folder_(folder) {}

RunFiles::~RunFiles() {
    discard();
}

void RunFiles::discard() {
    for (const File &f : files_)
        QFile::remove(f.temporary);
    files_.clear();
}

void RunFiles::fail(const QString &finalPath, const QString &cause) {
    discard();
    throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2.")
                                 .arg(QDir::toNativeSeparators(finalPath), cause)
                                 .toStdString());
}

QString RunFiles::createTemporary(const QString &finalPath) {
    const QString name = QFileInfo(finalPath).fileName();
    // Hidden, beside its final name (a rename within one folder is complete or not done at all).
    for (int attempt = 0;; ++attempt) {
        const QString temporary =
            QDir(folder_).filePath(QStringLiteral(".%1.%2.parcial")
                                       .arg(name)
                                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        QFile f(temporary);
        // A new file, never one that stands there: created with the permission mask like any other.
        errno = 0;
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            files_.push_back({temporary, finalPath});
            // A file replaced keeps its permissions; a symbolic link is no file of ours to copy them from.
            const QFileInfo replaced(finalPath);
            if (replaced.isFile() && !replaced.isSymLink())
                f.setPermissions(replaced.permissions());
            return temporary;
        }
        if (f.error() != QFileDevice::OpenError || !QFile::exists(temporary) || attempt == 8)
            fail(finalPath, osErrorText(errno));
    }
}

void RunFiles::write(const QString &name, const std::function<void(QIODevice &)> &produce) {
    const QString finalPath = QDir(folder_).filePath(name);
    CheckedFile file(createTemporary(finalPath));
    if (!file.openExisting())
        fail(finalPath, osErrorText(file.cause()));
    try {
        produce(file);
    } catch (...) {
        file.finish();
        discard();
        throw;
    }
    if (!file.finish())
        fail(finalPath, osErrorText(file.cause()));
}

void RunFiles::writeFile(const QString &name, const std::function<void(const QString &)> &produce) {
    const QString finalPath = QDir(folder_).filePath(name);
    const QString temporary = createTemporary(finalPath);
    try {
        produce(temporary);
    } catch (const std::exception &e) {
        discard();
        // The writer names the file it was given; the user knows it by its final name.
        throw std::runtime_error(
            QString::fromUtf8(e.what())
                .replace(QDir::toNativeSeparators(temporary), QDir::toNativeSeparators(finalPath))
                .replace(temporary, finalPath)
                .toStdString());
    } catch (...) {
        discard();
        throw;
    }
}

QStringList RunFiles::commit() {
    QStringList done;
    for (const File &f : files_) {
        std::error_code e;
        std::filesystem::rename(std::filesystem::path(f.temporary.toStdU16String()),
                                std::filesystem::path(f.final.toStdU16String()), e);
        if (e) {
            // Those put in place stay: they are complete.
            files_.erase(files_.begin(), files_.begin() + done.size());
            fail(f.final, osErrorText(errorNumber(e)));
        }
        done << f.final;
    }
    files_.clear();
    return done;
}
