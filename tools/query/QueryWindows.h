#pragma once
#include "tools/query/CodeQueryDlg.h"
#include "tools/query/QueryComponents.h"
#include "tools/query/StamQueryDlg.h"
#include "tools/query/StateTableDlg.h"
#include "tools/query/VertStatDlg.h"

using CCodeQuery = CQueryComponent<ICodeQuery, CCodeQueryDlg>;
using CStamQuery = CQueryComponent<IStamQuery, CStamQueryDlg>;
using CStateTable = CQueryComponent<IStateTable, CStateTableDlg>;
using CVertStat = CQueryComponent<IVertStat, CVertStatDlg>;
