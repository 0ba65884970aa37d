#pragma once
// The command line after the command word: "--nome valor" options and "--flag" switches.

#include <QHash>
#include <QSet>
#include <QStringList>

#include <stdexcept>
#include <utility>
#include <vector>

// A command line that cannot be run as given (exit status 2).
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Arguments {
public:
    // `flags` are the switches that take no value; everything else starting with "--" takes one.
    Arguments(const QStringList &args, const QSet<QString> &flags);
    bool has(const QString &name) const { return values_.contains(name) || flags_.contains(name); }
    QString value(const QString &name, const QString &fallback = QString()) const {
        return values_.value(name, fallback);
    }
    // The value as a whole number; ArgumentError when it is not one.
    long long number(const QString &name, long long fallback) const;
    // Fails on any option not in the list.
    void allowOnly(const QSet<QString> &names) const;
    const QStringList &positional() const { return positional_; }
    // The options with values, in the order given.
    const std::vector<std::pair<QString, QString>> &ordered() const { return ordered_; }

private:
    QHash<QString, QString> values_;
    std::vector<std::pair<QString, QString>> ordered_;
    QSet<QString> flags_;
    QStringList positional_;
};
