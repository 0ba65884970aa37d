/*
 * Splits the arguments once, in the constructor, into positional words, value-less switches and
 * named values; number and allowOnly then check what was kept.
 */
#include "arguments.h"

Arguments::Arguments(const QStringList &args, const QSet<QString> &flags) {
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (!a.startsWith(QLatin1String("--"))) {
            positional_ << a;
            continue;
        }
        const QString name = a.mid(2);
        // Any "--" word that is not a switch takes the next word as its value, even one starting
        // with "--"; a repeated name keeps its last value in values_, but every pair stays in
        // ordered_.
        if (flags.contains(name)) {
            flags_.insert(name);
        } else if (i + 1 < args.size()) {
            values_.insert(name, args[++i]);
            ordered_.emplace_back(name, args[i]);
        } else {
            throw ArgumentError("Falta o valor da opção " + a.toStdString());
        }
    }
}

long long Arguments::number(const QString &name, long long fallback) const {
    if (!values_.contains(name))
        return fallback;
    bool ok = false;
    const long long n = values_.value(name).toLongLong(&ok);
    // Fails for decimals, for an empty value and for values beyond the long long range.
    if (!ok)
        throw ArgumentError("A opção --" + name.toStdString() + " precisa de um número inteiro: \"" +
                            values_.value(name).toStdString() + "\"");
    return n;
}

void Arguments::allowOnly(const QSet<QString> &names) const {
    for (auto it = values_.begin(); it != values_.end(); ++it)
        if (!names.contains(it.key()))
            throw ArgumentError("Opção desconhecida: --" + it.key().toStdString());
    for (const QString &f : flags_)
        if (!names.contains(f))
            throw ArgumentError("Opção desconhecida: --" + f.toStdString());
    // Checked after the named options, so an unknown option is reported before a stray word.
    if (!positional_.isEmpty())
        throw ArgumentError("Argumento inesperado: " + positional_.first().toStdString());
}
