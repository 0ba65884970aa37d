#pragma once
// The alerts and error boxes that the code under test shows, recorded instead of shown: alerts as
// "mode:message", errors as their message. restaura() gives the program its dialogs back (the save
// dialog's answer included).

#include "dialogs/errorbox.h"
#include "dialogs/savedialog.h"
#include "dialogs/ualerta.h"

#include <QStringList>

struct DialogosGravados {
    QStringList alertas, erros;

    void instala() {
        alertas.clear();
        erros.clear();
        setAlertAnswer([this](const QString &m, int modo) {
            alertas << QString::number(modo) + QLatin1Char(':') + m;
            return true;
        });
        setErrorAnswer([this](const QString &m) { erros << m; });
    }
    static void restaura() {
        setSaveAnswer({});
        setAlertAnswer({});
        setErrorAnswer({});
    }
};
