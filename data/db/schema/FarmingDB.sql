-- The Veg shop's file, in its shape before data version 1.30: LevelTable has no JuiceType
-- column yet (the 1.30 rewrite adds it). The game never creates tables or inserts rows; it only
-- reads and updates the rows shipped here, in their stored order, so no table sorts itself.
-- Integer columns are declared INTEGER so that quoted digits ('700') are stored as numbers.

CREATE TABLE MainTable (
  Levels INTEGER,
  Coins  INTEGER,
  Gems   INTEGER
);

CREATE TABLE CurrentTable (
  Level INTEGER
);

CREATE TABLE LevelTable (
  LevelNo     INTEGER,
  LevelTime   INTEGER,
  TargetCoins INTEGER,
  NoOfCus     INTEGER,
  Stars       INTEGER
);

CREATE TABLE OrderManagementTable (
  LevelNo      INTEGER,
  CustomerNo   INTEGER,
  PatienceTime INTEGER,
  NoOfProducts INTEGER,
  Product1     TEXT,
  Product2     TEXT,
  Product3     TEXT
);

CREATE TABLE UpgradeItems (
  ItemName TEXT,
  Status   INTEGER
);

CREATE TABLE UpgradeItemsDetails (
  ItemName TEXT,
  Status   INTEGER,
  Price    INTEGER,
  Coins    INTEGER,
  Gems     INTEGER
);

CREATE TABLE Machines (
  MachineName TEXT,
  Status      INTEGER,
  Unlock      INTEGER
);

CREATE TABLE MachineDetails (
  MachineName TEXT,
  Status      INTEGER,
  PrepareTime INTEGER,
  Capacity    INTEGER
);

CREATE TABLE Storage (
  Product    TEXT,
  NoOfHaving INTEGER
);

CREATE TABLE Unlock (
  ItemName   TEXT,
  NoUnlocked INTEGER
);

CREATE TABLE Fields (
  FieldName       TEXT,
  FieldId         INTEGER,
  FieldStatus     INTEGER,
  FieldHolding    TEXT,
  FieldTargetDate TEXT,
  XPos            INTEGER,
  YPos            INTEGER,
  ZPos            INTEGER,
  Unlock          INTEGER
);

CREATE TABLE Seeds (
  SeedName TEXT,
  GrowTime INTEGER,
  Price    INTEGER
);

CREATE TABLE ShopUpdate (
  Name   TEXT,
  State  INTEGER,
  Unlock INTEGER
);
