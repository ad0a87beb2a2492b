/*
 * Defines the user-agent texts; the changeable one starts as a copy of the default, which must
 * therefore be defined first.
 */
#include "shared/utils/AppConstants.h"

const QString AppConstants::USER_AGENT_DEFAULT = QStringLiteral("Norvane Player");
QString AppConstants::USER_AGENT = AppConstants::USER_AGENT_DEFAULT;
