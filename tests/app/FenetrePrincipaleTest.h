// What the tests through the real main window share: a program that has just started in the test's folder, and keys
// and clicks sent as the window system sends them.
#pragma once

#include "DossierProgramme.h"
#include "JournalTest.h"
#include "doubles/ApplicationQt.h"

#include "app/Principale.h"
#include "app/Session.h"
#include "editing/EtatEdition.h"
#include "editing/Ports.h"
#include "sheet/EtatFiche.h"

#include <QApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>

#include <cstdlib>
#include <memory>
#include <string>

// Qt's own entry to its shortcut map, the one its test library sends keys through.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false, ushort count = 1);

class FenetrePrincipaleTest : public JournalTest
{
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        AssureApplicationQt();
        DossierProgramme_.emplace(Dossier);
        EtatDeDepart();
    }

    void TearDown() override
    {
        Principale_.reset();
        LibereSession();
        DossierProgramme_.reset();
        JournalTest::TearDown();
    }

    // A program that has just started: nothing in memory, the editors connected as its start connects them.
    static void EtatDeDepart()
    {
        EtatProgrammeNeuf();
        EtatFiche.Controles = TControlesFiche{};
        // The window refreshes after each edit, as the program does.
        PortsEdition.RafraichitVue = [] { RafraichitVue(); };
    }

    TPrincipale& Demarre()
    {
        Principale_ = std::make_unique<TPrincipale>();
        FormCreate(*Principale_, {});
        // Shown, as the program shows it: the entry box hides only a widget that is on screen.
        Principale_->show();
        return *Principale_;
    }

    // The run stops dead: the window goes without closing, its session lock is released as a killed process's is.
    void Arrete()
    {
        Principale_.reset();
        LibereSession();
    }

    // The devices are the test's own: the default ones Qt would make outlive the application and break the exit.
    void Touche(QWidget* widget, int touche, const QString& texte = {})
    {
        QKeyEvent evenement(QEvent::KeyPress, touche, Qt::NoModifier, 0, 0, 0, texte, false, 1, Clavier.get());
        QApplication::sendEvent(widget, &evenement);
    }
    void Tape(QWidget* widget, const std::string& texte)
    {
        for (char c : texte)
            Touche(widget, 0, QString(QChar(c)));
    }
    void Clic(QWidget* widget, QPoint point)
    {
        const QPointF local(point);
        const QPointF global(widget->mapToGlobal(point));
        QMouseEvent enfonce(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier, Souris.get());
        QApplication::sendEvent(widget, &enfonce);
        QMouseEvent relache(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier, Souris.get());
        QApplication::sendEvent(widget, &relache);
    }

    // A press, then its release as the window system delivers it: to the widget pressed, at the point of the screen
    // pressed, wherever the press moved that widget.
    QPointF Enfonce(QWidget* widget, QPoint point)
    {
        const QPointF global(widget->mapToGlobal(point));
        const QPointF local(point);
        QMouseEvent enfonce(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier, Souris.get());
        QApplication::sendEvent(widget, &enfonce);
        return global;
    }
    void Relache(QWidget* widget, QPointF global)
    {
        const QPointF ici = widget->mapFromGlobal(global);
        QMouseEvent relache(QEvent::MouseButtonRelease, ici, ici, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier,
                            Souris.get());
        QApplication::sendEvent(widget, &relache);
    }

    // A key as the window system delivers it: the window's shortcuts first, then the widget with the focus.
    void ToucheClavier(QWidget* widget, int touche, Qt::KeyboardModifiers modificateurs)
    {
        if (qt_sendShortcutOverrideEvent(widget, 0, touche, modificateurs))
            return;
        QKeyEvent evenement(QEvent::KeyPress, touche, modificateurs, 0, 0, 0, QString(), false, 1, Clavier.get());
        QApplication::sendEvent(widget, &evenement);
    }

    std::unique_ptr<QInputDevice> Clavier =
        std::make_unique<QInputDevice>(QStringLiteral("clavier"), 1, QInputDevice::DeviceType::Keyboard);
    std::unique_ptr<QPointingDevice> Souris = std::make_unique<QPointingDevice>(
        QStringLiteral("souris"), 2, QInputDevice::DeviceType::Mouse, QPointingDevice::PointerType::Generic,
        QInputDevice::Capability::Position, 1, 3);
    std::unique_ptr<TPrincipale> Principale_;
    std::optional<TDossierProgramme> DossierProgramme_;
};
