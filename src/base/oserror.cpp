/*
 * Turns an errno value into a Portuguese cause. Each known number has its own text; any other
 * number shows the number with the system's own text.
 */
#include "oserror.h"

#include <cerrno>
#include <cstring>

QString osErrorText(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC:
        return QStringLiteral("sem espaço no disco");
#ifdef EDQUOT
    // Guarded because not every platform defines EDQUOT.
    case EDQUOT:
        return QStringLiteral("a cota de disco do usuário acabou");
#endif
    case EFBIG:
        return QStringLiteral("arquivo grande demais para o disco");
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão de gravação");
    case EROFS:
        return QStringLiteral("o disco é somente para leitura");
    case EIO:
        return QStringLiteral("erro de leitura ou gravação no disco");
    case ENOENT:
        return QStringLiteral("a pasta não existe");
    case ENOTDIR:
        return QStringLiteral("parte do caminho não é uma pasta");
    case EISDIR:
        return QStringLiteral("existe uma pasta com esse nome");
    case ENAMETOOLONG:
        return QStringLiteral("nome de arquivo longo demais");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("arquivos abertos demais");
    case ENOMEM:
        return QStringLiteral("memória insuficiente");
    // Zero means a write failed without the system setting an error number.
    case 0:
        return QStringLiteral("falha de gravação");
    default:
        // Example: an unknown number 5000 gives "erro do sistema 5000 (…)" with strerror's text.
        return QStringLiteral("erro do sistema %1 (%2)")
            .arg(errorNumber)
            .arg(QString::fromLocal8Bit(std::strerror(errorNumber)));
    }
}
