#pragma once
// The files of one run, all written or none. Each file is written under a temporary name in its final
// folder; only when every file of the run is complete do they take their names, each replacing whatever
// stands there (a symbolic link is replaced, never followed). A run that fails part-way, or is dropped
// before commit(), removes its temporaries and leaves the folder's earlier files as they were. A failure
// throws std::runtime_error naming the file and the cause in Portuguese ("sem espaço no disco").
// New files take the process's permission mask like any file the program creates.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QIODevice;

class RunFiles {
public:
    explicit RunFiles(const QString &folder);
    ~RunFiles();
    RunFiles(const RunFiles &) = delete;
    RunFiles &operator=(const RunFiles &) = delete;

    // Writes file `name` of the folder through `produce`, which writes to the device it is given.
    void write(const QString &name, const std::function<void(QIODevice &)> &produce);
    // For a writer that opens its file on its own (the workbook library): `produce` writes the temporary
    // file whose path it is given, which exists, empty, with the permissions the file will keep.
    void writeFile(const QString &name, const std::function<void(const QString &path)> &produce);

    // Puts every file written in place; returns their final paths, in the order they were written.
    QStringList commit();

private:
    struct File {
        QString temporary, final;
    };
    QString createTemporary(const QString &finalPath);
    [[noreturn]] void fail(const QString &finalPath, const QString &cause);
    void discard();

    QString folder_;
    std::vector<File> files_;
};
