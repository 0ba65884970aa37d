// The login dialog on a real shop: typed names and passwords, badges, rights, keys; and pedesenha.
#include "app/conventions/focuscolours.h"
#include "dialogs/ualerta.h"
#include "app/uprinc.h"
#include "app/usenha.h"
#include "lojateste.h"
#include "dialogos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Each test drives a real login dialog against a test shop whose employees cover the cases. The
// global `dm` points at this fixture's data for the whole run.
class TestLogin : public QObject {
    Q_OBJECT

    std::unique_ptr<LojaTeste> loja;
    // Owns the data module; the global `dm` only borrows it, so it is cleared before this is
    // reset.
    std::unique_ptr<Tdm> dados;
    // Records the alerts the code under test would have shown, instead of showing them; `init`
    // empties the list before each row.
    DialogosGravados dialogos;

    // A login dialog shown and active, as pedesenha shows it (not modally: the test types into it).
    std::unique_ptr<Tfrmsenha> abreDialogo() {
        // The right required is 500, so an employee holding only 100 and 400 is refused even with
        // the right password.
        auto d = std::make_unique<Tfrmsenha>();
        d->acesso = 500;
        d->show();
        // A dialog that never became active would get no keystrokes; returning null makes the
        // caller's QVERIFY fail at once.
        if (!QTest::qWaitForWindowActive(d.get()))
            return nullptr;
        return d;
    }

private slots:
    void initTestCase() {
        loja = std::make_unique<LojaTeste>();
        // Arguments are code, full name, login name, password, badge and rights; only employees 1
        // and 2 carry a badge.
        loja->funcionario(1, "GERENTE LOJA", "GERENTE", "1234", "5600000000014", {100, 500});
        loja->funcionario(2, "VENDEDOR", "VENDEDOR", "4321", "5600000000021", {100, 400});
        loja->funcionario(3, "CAIXA", "CAIXA", "A'B", QVariant(), {500});
        // Login name stored in lower case, while typing always reaches the edit upper-cased, so
        // this employee can never log in by typing.
        loja->funcionario(4, "GRAVADO EM MINUSCULAS", "minusc", "abc", QVariant(), {500});
        // Starts with 56 but is too short for a GTIN, so it must be taken as a typed name.
        loja->funcionario(5, "NOME COM 56", "5612345", "77", QVariant(), {500});
        // Has 13 digits starting with 56, but the row "56 and 13 digits, wrong check digit" still
        // logs this employee in by name.
        loja->funcionario(6, "NOME QUASE GTIN", "5600000000015", "88", QVariant(), {500});
        dados = std::make_unique<Tdm>(loja->dir.path());
        dm = dados.get();
        dialogos.instala();
    }
    void cleanupTestCase() {
        DialogosGravados::restaura();
        // Cleared before the data module dies, so no later code sees a dangling global.
        dm = nullptr;
        dados.reset();
    }
    void init() { dialogos.alertas.clear(); }

    void layout() {
        auto d = abreDialogo();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Segurança"));
        QCOMPARE(d->findChild<QLabel *>("lbtitulo")->text(), QStringLiteral("Usuário"));
        QCOMPARE(d->btok->text(), QStringLiteral("ENTER - Ok"));
        QCOMPARE(d->btcancela->text(), QStringLiteral("Cancelar"));
        // Focus starts on the user-name edit, which is where a scanned badge lands.
        QCOMPARE(foco(), d->edtuser);
        // The one focus-colour rule of the windows: the focused edit white, the other inactive-border grey.
        QCOMPARE(d->edtuser->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(d->edtsenha->palette().color(QPalette::Base), conventions::inactiveBorderColour());
        QVERIFY(!d->autorizado);
        QCOMPARE(d->quem, 0);
        QCOMPARE(d->nomequem, QString());

        // Typed lower case, read back as "AB" further down: the edit upper-cases its input.
        digita("ab");
        tecla(Qt::Key_Down);
        QCOMPARE(foco(), d->edtsenha);
        QCOMPARE(d->edtsenha->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(d->edtuser->palette().color(QPalette::Base), conventions::inactiveBorderColour());
        digita("xyz");
        QCOMPARE(d->edtsenha->text(), QStringLiteral("XYZ"));
        // The password edit masks each character, three typed give three asterisks.
        QCOMPARE(d->edtsenha->displayText(), QStringLiteral("***"));
        tecla(Qt::Key_Up);
        QCOMPARE(foco(), d->edtuser);
        QCOMPARE(d->edtuser->text(), QStringLiteral("AB"));
        QVERIFY(d->isVisible());
    }

    // User name, Enter, password, Enter: what reached the edits and the verdict.
    void typedLogin_data() {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("autorizado");
        QTest::addColumn<int>("quem");
        QTest::addColumn<QString>("nomequem");
        // Columns: what is typed in each edit, then the verdict and the code and name the dialog
        // keeps, which stay 0 and empty on refusal.
        QTest::newRow("right password") << "GERENTE"
                                        << "1234" << true << 1 << "GERENTE LOJA";
        QTest::newRow("lower case typed") << "gerente"
                                          << "1234" << true << 1 << "GERENTE LOJA";
        QTest::newRow("stored in lower case") << "minusc"
                                              << "abc" << false << 0 << "";
        QTest::newRow("wrong password") << "gerente"
                                        << "4321" << false << 0 << "";
        QTest::newRow("unknown user") << "fulano"
                                      << "1234" << false << 0 << "";
        QTest::newRow("without right 500") << "vendedor"
                                           << "4321" << false << 0 << "";
        // "a'b" becomes "A'B", exactly employee 3's stored password, so the quote is compared as a
        // plain character.
        QTest::newRow("single quote is data") << "caixa"
                                              << "a'b" << true << 3 << "CAIXA";
        // Upper-cased to "' OR '1'='1", matching no password; the refusal shows the quote did not
        // change the query's meaning.
        QTest::newRow("quotes do not open SQL") << "gerente"
                                                << "' or '1'='1" << false << 0 << "";
        // The double quote is dropped while typing, leaving "1234", the manager's password.
        QTest::newRow("double quote never typed") << "gerente"
                                                  << "12\"34" << true << 1 << "GERENTE LOJA";
        QTest::newRow("56 but not a GTIN") << "5612345"
                                           << "77" << true << 5 << "NOME COM 56";
        QTest::newRow("56 and 13 digits, wrong check digit") << "5600000000015"
                                                             << "88" << true << 6 << "NOME QUASE GTIN";
        QTest::newRow("empty password") << "gerente"
                                        << "" << false << 0 << "";
        QTest::newRow("empty user") << ""
                                    << "1234" << false << 0 << "";
    }
    void typedLogin() {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(bool, autorizado);
        QFETCH(int, quem);
        QFETCH(QString, nomequem);
        auto d = abreDialogo();
        QVERIFY(d);
        digita(usuario);
        tecla(Qt::Key_Return);
        // Enter in the user-name edit only moves focus to the password; the check happens on the
        // second Enter.
        QCOMPARE(foco(), d->edtsenha);
        digita(senha);
        tecla(Qt::Key_Return);

        // Upper case, without the double quote, is what the edits hold and the query compared.
        QCOMPARE(d->edtuser->text(), usuario.toUpper().remove('"'));
        QCOMPARE(d->edtsenha->text(), senha.toUpper().remove('"'));
        // A single attempt: success and failure both close the dialog.
        QVERIFY(!d->isVisible()); // one attempt: closed whatever the result
        QCOMPARE(d->autorizado, autorizado);
        // The dialog's result mirrors `autorizado`, so callers may use either.
        QCOMPARE(d->result(), autorizado ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(d->quem, quem);
        QCOMPARE(d->nomequem, nomequem);
        // A typed login never alerts, even when refused; only a badge that is not found does.
        QVERIFY(dialogos.alertas.isEmpty());
    }

    // A badge read by the scanner: its digits, then Enter, nothing else.
    void badge_data() {
        QTest::addColumn<QString>("cracha");
        QTest::addColumn<bool>("fechado");
        QTest::addColumn<bool>("autorizado");
        QTest::addColumn<int>("quem");
        QTest::addColumn<QString>("alerta");
        // Columns: scanned digits, whether the dialog closed, the verdict, the code kept, and the
        // alerts joined by newlines.
        QTest::newRow("manager's badge") << "5600000000014" << true << true << 1 << "";
        // A known badge closes the dialog even when its holder lacks right 500; only the verdict
        // is negative.
        QTest::newRow("badge without right 500") << "5600000000021" << true << false << 0 << "";
        QTest::newRow("valid GTIN, no such badge")
            << "5600000000038" << false << false << 0 << "0:Usuário não encontrado !";
        // The same digits with hyphens are not found, so badges are compared as the exact text
        // read.
        QTest::newRow("badge matched exactly, not by digits")
            << "5600-0000-00014" << false << false << 0 << "0:Usuário não encontrado !";
    }
    void badge() {
        QFETCH(QString, cracha);
        QFETCH(bool, fechado);
        QFETCH(bool, autorizado);
        QFETCH(int, quem);
        QFETCH(QString, alerta);
        auto d = abreDialogo();
        QVERIFY(d);
        digita(cracha);
        tecla(Qt::Key_Return);
        // A closed dialog means the badge was found; an open one means an alert was shown and the
        // dialog waits for another try.
        QCOMPARE(!d->isVisible(), fechado);
        QCOMPARE(d->autorizado, autorizado);
        QCOMPARE(d->quem, quem);
        QCOMPARE(dialogos.alertas.join('\n'), alerta);
        if (fechado) {
            // The employee's login name and password were put in the edits and checked.
            dataset::Table &funcion = *dm->shopTable("tblfunc");
            // Looks up the employee's row so the edits can be compared with its stored login name
            // and password.
            QVERIFY(funcion.locate("id", cracha));
            QCOMPARE(d->edtuser->text(), funcion.fieldByName("codenome").asString());
            QCOMPARE(d->edtsenha->text(), funcion.fieldByName("senha").asString());
        } else {
            // Both edits emptied; the next badge is read into the user name.
            QCOMPARE(d->edtuser->text(), QString());
            QCOMPARE(d->edtsenha->text(), QString());
            QCOMPARE(foco(), d->edtuser);
        }
    }

    // Leaving without a login: Esc in either edit, or "Cancelar".
    void leaving_data() {
        // 0 and 1 press Esc in the user and the password edit, 2 clicks the button.
        QTest::addColumn<int>("como");
        QTest::newRow("Esc in edtuser") << 0;
        QTest::newRow("Esc in edtsenha") << 1;
        QTest::newRow("Cancelar") << 2;
    }
    void leaving() {
        QFETCH(int, como);
        auto d = abreDialogo();
        QVERIFY(d);
        digita("gerente");
        tecla(Qt::Key_Down);
        digita("1234");
        // Down moved focus to the password edit, so Up is needed for case 0 to press Esc in the
        // user edit.
        if (como == 0)
            tecla(Qt::Key_Up);
        if (como == 2)
            QTest::mouseClick(d->btcancela, Qt::LeftButton);
        else
            tecla(Qt::Key_Escape);
        // In all three cases the right credentials had been typed, yet nothing is accepted.
        QVERIFY(!d->isVisible());
        QVERIFY(!d->autorizado);
        QCOMPARE(d->quem, 0);
    }

    void pedesenhaWithoutLogin() {
        Tfrmprinc principal;
        frmprinc = &principal;
        Tdm *semBanco = nullptr;
        // With `dm` null, any database access would fail here, so success shows none was made.
        std::swap(dm, semBanco); // no database at hand: none is touched
        // Would close the dialog if one appeared; `respondeu` staying false shows none did.
        RespondeModal nenhum("Tfrmsenha", [](QWidget *w) { w->close(); });
        const bool ok = pedesenha(500, false);
        // Swapped back before any check, so a failing QVERIFY still leaves `dm` restored.
        std::swap(dm, semBanco);
        frmprinc = nullptr;
        QVERIFY(ok);
        QVERIFY(!nenhum.respondeu);
        QCOMPARE(principal.quem, 1);
        QCOMPARE(principal.nomequem, QStringLiteral("AUTOMATICO"));
    }

    void pedesenhaRecordsTheUser_data() {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("autorizado");
        QTest::addColumn<int>("quem");
        QTest::addColumn<QString>("nomequem");
        QTest::newRow("accepted") << "1234" << true << 1 << "GERENTE LOJA";
        QTest::newRow("refused, copied all the same") << "9999" << false << 0 << "";
    }
    void pedesenhaRecordsTheUser() {
        QFETCH(QString, senha);
        QFETCH(bool, autorizado);
        QFETCH(int, quem);
        QFETCH(QString, nomequem);
        Tfrmprinc principal;
        // Preset values, so the test can see pedesenha overwrite them even when the login is
        // refused.
        principal.quem = 42;
        principal.nomequem = "ANTES";
        frmprinc = &principal;
        // Runs once the modal dialog is up, typing into it as a user would.
        RespondeModal login("Tfrmsenha", [&](QWidget *) {
            digita("gerente");
            tecla(Qt::Key_Return);
            digita(senha);
            tecla(Qt::Key_Return);
        });
        const bool ok = pedesenha(500, true);
        frmprinc = nullptr;
        QVERIFY(login.respondeu);
        QCOMPARE(ok, autorizado);
        QCOMPARE(principal.quem, quem);
        QCOMPARE(principal.nomequem, nomequem);
        // No dialog is left as a child of the main window once pedesenha returns.
        QVERIFY(principal.findChildren<Tfrmsenha *>().isEmpty()); // released
    }
};

// Creates the application object the widgets need and runs every private slot in order.
QTEST_MAIN(TestLogin)
#include "test_login.moc"
