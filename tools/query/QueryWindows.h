#pragma once
#include "tools/query/CodeQueryDlg.h"
#include "tools/query/QueryComponents.h"

using CCodeQuery = CQueryComponent<ICodeQuery, CCodeQueryDlg>;
