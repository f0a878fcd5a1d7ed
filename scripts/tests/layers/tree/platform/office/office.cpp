#include <QAction>
#include <qaction.h>
#include <QtGui/QImage>
#include "platform/stream/stream.h"
#include "platform/widgets/grid.h"
