#include "base/CaixaMensagem.h"

#include <QWidget>

#include "base/frmMsgBox.h"

namespace nelmara {

int CaixaMensagem::Mensagem(const QString& sText, int sIcon, const QString& sTitle,
                            qint32 lAutoCloseSeconds, bool bShowClose, bool bCenter, qint32 lWidth,
                            const QString& sFont, bool bModal, QWidget* OwnerForm) {
    if (OwnerForm && !OwnerForm->isWindow()) return -1;
    if (bModal)
        return frmMsgBox::SMessageModal(sText, sIcon, sTitle, lAutoCloseSeconds, bShowClose,
                                        bCenter, lWidth, sFont, OwnerForm);
    return frmMsgBox::SMessage(sText, sIcon, sTitle, lAutoCloseSeconds, bShowClose, bCenter, lWidth,
                               sFont, OwnerForm);
}

}  // namespace nelmara
