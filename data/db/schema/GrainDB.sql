-- The Grain shop's file. The game only reads and updates the rows shipped
-- here, in their stored order; integer columns are INTEGER so quoted digits compare as numbers.

CREATE TABLE CurrentTable (
  MainLevel    INTEGER,
  CurrentLevel INTEGER
);

CREATE TABLE LevelTable (
  LevelNo     INTEGER,
  LevelTime   INTEGER,
  TargetCoins INTEGER,
  NoOfCus     INTEGER,
  Stars       INTEGER
);

CREATE TABLE ItemDetails (
  ItemName TEXT,
  Status   INTEGER,
  Price    INTEGER,
  Coins    INTEGER,
  Gems     INTEGER
);

CREATE TABLE OrderManagementTable (
  LevelNo      INTEGER,
  PatienceTime INTEGER,
  NoOfProducts INTEGER,
  Product1     TEXT,
  Product2     TEXT,
  Product3     TEXT
);

CREATE TABLE ShopUpdate (
  Name   TEXT,
  State  INTEGER,
  Unlock INTEGER,
  Status INTEGER
);

CREATE TABLE Grains (
  GrainName  TEXT,
  Id         INTEGER,
  Status     INTEGER,
  TargetDate TEXT,
  Unlock     INTEGER
);
